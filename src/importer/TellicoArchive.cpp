#include "importer/TellicoArchive.h"

#include <zip.h>

namespace {

// Up to limit bytes of the named member; nothing when it is missing, damaged or longer.
std::optional<std::string> readMember(zip_t* zip, const std::string& name, size_t limit, bool* tooLarge = nullptr) {
    zip_file_t* file = zip_fopen(zip, name.c_str(), 0);
    if (!file) return std::nullopt;
    std::string content;
    std::optional<std::string> result;
    char buffer[65536];
    while (true) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) break;
        if (got == 0) {
            result = std::move(content);
            break;
        }
        if (content.size() + static_cast<size_t>(got) > limit) {
            if (tooLarge) *tooLarge = true;
            break;
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    zip_fclose(file);
    return result;
}

bool plainFileName(std::string_view id) {
    return !id.empty() && id.size() <= 255 && id != "." && id != ".." &&
           id.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

struct TellicoArchive::Zip {
    zip_t* handle = nullptr;
    ~Zip() {
        if (handle) zip_discard(handle);
    }
};

TellicoArchive::TellicoArchive(TellicoLimits limits) : limits_(limits) {}
TellicoArchive::~TellicoArchive() = default;

TellicoArchive::OpenResult TellicoArchive::open(std::string_view bytes) {
    zip_.reset();
    xml_.clear();
    if (bytes.starts_with("<?xml") || bytes.starts_with("\xEF\xBB\xBF<?xml")) {
        if (bytes.size() > limits_.xmlBytes) return OpenResult::XmlTooLarge;
        xml_.assign(bytes);
        return OpenResult::Ok;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) return OpenResult::NotTellico;
    zip_t* handle = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!handle) {
        zip_source_free(source);
        return OpenResult::NotTellico;
    }
    auto zip = std::make_unique<Zip>();
    zip->handle = handle;
    if (zip_name_locate(handle, "tellico.xml", 0) < 0) return OpenResult::NotTellico;
    bool tooLarge = false;
    auto xml = readMember(handle, "tellico.xml", limits_.xmlBytes, &tooLarge);
    if (!xml) return tooLarge ? OpenResult::XmlTooLarge : OpenResult::Damaged;
    xml_ = std::move(*xml);
    zip_ = std::move(zip);
    return OpenResult::Ok;
}

std::optional<std::string> TellicoArchive::image(std::string_view id) const {
    if (!zip_ || !plainFileName(id)) return std::nullopt;
    return readMember(zip_->handle, "images/" + std::string(id), limits_.imageBytes);
}
