#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// How much of a collection's members is read at most.
struct TellicoLimits {
    size_t xmlBytes = size_t{384} << 20;
    size_t imageBytes = size_t{16} << 20;
};

// A Tellico collection file: a zip holding "tellico.xml" and the pictures in "images/", or
// the bare XML. Members are found by name only and never unpacked to disk; what is read of
// a member stops at a limit whatever its header declares, so a zip bomb costs no more than that.
class TellicoArchive {
public:
    explicit TellicoArchive(TellicoLimits limits = {});
    ~TellicoArchive();
    TellicoArchive(const TellicoArchive&) = delete;
    TellicoArchive& operator=(const TellicoArchive&) = delete;

    enum class OpenResult { Ok, NotTellico, Damaged, XmlTooLarge };
    // The bytes must outlive the archive.
    OpenResult open(std::string_view bytes);

    const std::string& xml() const { return xml_; }
    // The picture "images/<id>"; nothing when the id is not a plain file name, the member is
    // missing or damaged, or it is larger than its limit.
    std::optional<std::string> image(std::string_view id) const;

private:
    struct Zip;
    TellicoLimits limits_;
    std::unique_ptr<Zip> zip_;
    std::string xml_;
};
