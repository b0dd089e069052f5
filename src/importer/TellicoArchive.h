#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// How much of a collection's members is read at most.
struct TellicoLimits {
    uint64_t xmlBytes = uint64_t{384} << 20;
    size_t imageBytes = size_t{16} << 20;
};

// A Tellico collection file: a zip holding "tellico.xml" and the pictures in "images/", or
// the bare XML. Members are found by name only, never unpacked to disk, and read a piece at a
// time; what is read of a member stops at a limit whatever its header declares, so a zip bomb
// costs no more than that.
class TellicoArchive {
public:
    explicit TellicoArchive(TellicoLimits limits = {});
    ~TellicoArchive();
    TellicoArchive(const TellicoArchive&) = delete;
    TellicoArchive& operator=(const TellicoArchive&) = delete;

    enum class OpenResult { Ok, NotTellico, XmlTooLarge, Unreadable };
    // The bytes must outlive the archive.
    OpenResult open(std::string_view bytes);
    OpenResult openFile(const std::filesystem::path& file);

    // The size of the XML, as far as the archive tells it.
    uint64_t xmlBytes() const { return xmlSize_; }
    enum class XmlRead { Ok, Stopped, Damaged, TooLarge };
    // The XML in pieces, up to its limit; Stopped when the sink answered false.
    XmlRead readXml(const std::function<bool(std::string_view piece, bool last)>& sink) const;

    // The picture "images/<id>"; nothing when the id is not a plain file name, the member is
    // missing or damaged, or it is larger than its limit.
    std::optional<std::string> image(std::string_view id) const;

private:
    struct Zip;
    OpenResult openZip(std::unique_ptr<Zip> zip);

    TellicoLimits limits_;
    std::unique_ptr<Zip> zip_;
    std::optional<std::string_view> bareBytes_;
    std::optional<std::filesystem::path> bareFile_;
    uint64_t xmlSize_ = 0;
};
