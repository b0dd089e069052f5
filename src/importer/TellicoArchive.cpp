/*
 * Opens a Tellico collection from memory or from a file and hands out its XML and pictures. open
 * and openFile look at the first bytes: bare XML is remembered as a view or a path, anything else
 * is tried as a zip, so at most one of zip_, bareBytes_ and bareFile_ is set afterwards. One of
 * them must have answered Ok before readXml or image has anything to give. readXml picks its
 * source by which of the three is set and passes it through pieces to the sink, from the beginning
 * on each call, so a collection can be read more than once.
 */
#include "importer/TellicoArchive.h"

#include <zip.h>

#include <fstream>
#include <system_error>

#include "importer/ByteSource.h"

namespace {

constexpr size_t kPieceBytes = size_t{64} << 10;
constexpr std::string_view kXmlMember = "tellico.xml";

bool bareXml(std::string_view start) { return start.starts_with("<?xml") || start.starts_with("\xEF\xBB\xBF<?xml"); }

// Up to limit bytes of the named member; nothing when it is missing, damaged or longer.
std::optional<std::string> readMember(zip_t* zip, const std::string& name, size_t limit) {
    zip_file_t* file = zip_fopen(zip, name.c_str(), 0);
    if (!file) return std::nullopt;
    std::string content;
    // Set only at the member's end, so an error or a byte too many gives nothing rather than a
    // part of the picture; exactly limit bytes still pass.
    std::optional<std::string> result;
    char buffer[65536];
    while (true) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) break;
        if (got == 0) {
            result = std::move(content);
            break;
        }
        if (content.size() + static_cast<size_t>(got) > limit) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    zip_fclose(file);
    return result;
}

// The length given with the searched characters makes the zero byte one of them. A name holding it
// would be cut there by c_str and could find another member.
bool plainFileName(std::string_view id) {
    return !id.empty() && id.size() <= 255 && id != "." && id != ".." &&
           id.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Every piece of the source to the sink, up to the limit.
TellicoArchive::XmlRead pieces(ByteSource& source, uint64_t limit,
                               const std::function<bool(std::string_view, bool)>& sink) {
    using R = TellicoArchive::XmlRead;
    std::string buffer(kPieceBytes, '\0');
    uint64_t total = 0;
    while (true) {
        const ptrdiff_t got = source.read(buffer.data(), buffer.size());
        if (got < 0) return R::Damaged;
        total += static_cast<uint64_t>(got);
        if (total > limit) return R::TooLarge;
        // The end is told by an empty piece with last true, so even an empty source calls the sink
        // once.
        if (!sink(std::string_view(buffer.data(), static_cast<size_t>(got)), got == 0)) return R::Stopped;
        if (got == 0) return R::Ok;
    }
}

// The XML member of a zip as a source of bytes.
class ZipMemberSource : public ByteSource {
public:
    // Takes over the open member and closes it. A null file is allowed: it reads as -1, which
    // pieces tells as Damaged.
    explicit ZipMemberSource(zip_file_t* file) : file_(file) {}
    ~ZipMemberSource() override {
        if (file_) zip_fclose(file_);
    }
    ZipMemberSource(const ZipMemberSource&) = delete;
    ZipMemberSource& operator=(const ZipMemberSource&) = delete;
    ptrdiff_t read(char* buffer, size_t size) override {
        return file_ ? static_cast<ptrdiff_t>(zip_fread(file_, buffer, size)) : -1;
    }
    bool rewind() override { return false; }
    uint64_t size() const override { return 0; }

private:
    zip_file_t* file_;
};

}  // namespace

struct TellicoArchive::Zip {
    zip_t* handle = nullptr;
    ~Zip() {
        // zip_discard closes the archive without writing anything back.
        if (handle) zip_discard(handle);
    }
};

TellicoArchive::TellicoArchive(TellicoLimits limits) : limits_(limits) {}
TellicoArchive::~TellicoArchive() = default;

TellicoArchive::OpenResult TellicoArchive::openZip(std::unique_ptr<Zip> zip) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(zip->handle, std::string(kXmlMember).c_str(), 0, &stat) != 0) return OpenResult::NotTellico;
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limits_.xmlBytes) return OpenResult::XmlTooLarge;
    // 0 stands for a size the zip does not declare; pieces still holds the reading to the limit.
    xmlSize_ = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    zip_ = std::move(zip);
    return OpenResult::Ok;
}

TellicoArchive::OpenResult TellicoArchive::open(std::string_view bytes) {
    zip_.reset();
    bareBytes_.reset();
    bareFile_.reset();
    if (bareXml(bytes)) {
        if (bytes.size() > limits_.xmlBytes) return OpenResult::XmlTooLarge;
        bareBytes_ = bytes;
        xmlSize_ = bytes.size();
        return OpenResult::Ok;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes in the caller's ownership; libzip reads them in place while the
    // handle is open.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* handle = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!handle) {
        // zip_open_from_source takes the source over only when it succeeds.
        if (source) zip_source_free(source);
        return OpenResult::NotTellico;
    }
    auto zip = std::make_unique<Zip>();
    zip->handle = handle;
    return openZip(std::move(zip));
}

TellicoArchive::OpenResult TellicoArchive::openFile(const std::filesystem::path& file) {
    zip_.reset();
    bareBytes_.reset();
    bareFile_.reset();
    auto source = FileSource::open(file);
    if (!source) return OpenResult::Unreadable;
    // Eight bytes are just enough for a byte order mark (3) and the start of an XML declaration
    // (5).
    char start[8] = {};
    const ptrdiff_t got = source->read(start, sizeof start);
    if (got < 0) return OpenResult::Unreadable;
    if (bareXml(std::string_view(start, static_cast<size_t>(got)))) {
        if (source->size() > limits_.xmlBytes) return OpenResult::XmlTooLarge;
        bareFile_ = file;
        xmlSize_ = source->size();
        return OpenResult::Ok;
    }
    int error = 0;
    zip_t* handle = zip_open(file.string().c_str(), ZIP_RDONLY, &error);
    if (!handle) return error == ZIP_ER_OPEN || error == ZIP_ER_READ ? OpenResult::Unreadable : OpenResult::NotTellico;
    auto zip = std::make_unique<Zip>();
    zip->handle = handle;
    return openZip(std::move(zip));
}

TellicoArchive::XmlRead TellicoArchive::readXml(const std::function<bool(std::string_view, bool)>& sink) const {
    if (bareBytes_) {
        MemorySource source(*bareBytes_);
        return pieces(source, limits_.xmlBytes, sink);
    }
    if (bareFile_) {
        auto source = FileSource::open(*bareFile_);
        if (!source) return XmlRead::Damaged;
        return pieces(*source, limits_.xmlBytes, sink);
    }
    if (!zip_) return XmlRead::Damaged;
    ZipMemberSource source(zip_fopen(zip_->handle, std::string(kXmlMember).c_str(), 0));
    return pieces(source, limits_.xmlBytes, sink);
}

std::optional<std::string> TellicoArchive::image(std::string_view id) const {
    if (!zip_ || !plainFileName(id)) return std::nullopt;
    return readMember(zip_->handle, "images/" + std::string(id), limits_.imageBytes);
}
