#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Who the program is, as its data files and the maker's web server know it.
namespace app {

inline constexpr std::string_view kProductName = "Lumidex";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 9;
// The server compares versions as major * 100 + minor.
inline constexpr int kVersionNumber = kVersionMajor * 100 + kVersionMinor;
// Second header value of the catalogue and contacts files; "appid" of server requests.
inline constexpr uint16_t kProgramNumber = 4;
// Prefix of the program's file names; "appprefix" of server requests.
inline constexpr std::string_view kProductCode = "lmdx1";

inline constexpr std::string_view kWebHost = "www.lumidex.example.org";
inline constexpr std::string_view kProductPagePath = "/produkty/software/lumidex";
// Every server request is this path followed by the script and its parameters.
inline constexpr std::string_view kAppBasePath = "/produkty/software/lumidex/app/";

// "Vyhledat Googlem...": the URL-encoded text and "&lr=" follow.
inline constexpr std::string_view kWebSearchAddress = "https://www.google.com/search?hl=cs&q=";

// The product's page without a scheme, as texts written for people show it.
inline std::string productPageAddress() { return std::string(kWebHost) + std::string(kProductPagePath); }

}  // namespace app
