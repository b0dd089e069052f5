/*
 * A loopback HTTP server that a test fills through publish() and then lets an update client
 * download from. publish() writes a manifest with the size and SHA-256 sum of each file, signs it
 * with the Ed25519 key made in the constructor and puts everything into served; the handler cuts
 * its chunks from there by name and offset. The handler reads served, failAt, extraBytes,
 * extraLength and offer as they stand when a request comes, so set them before the client starts
 * to ask. Afterwards offsetsOf() tells from the recorded requests which offsets were asked for.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/TextHelpers.h"
#include "support/LoopbackServer.h"
#include "users/Base64.h"

// Each byte gives two lower-case digits, high half first, so 0x0a becomes "0a"; leading zeros stay
// and the sum is 64 characters long.
inline std::string hexSha(const std::string& content) {
    uint8_t digest[32];
    SHA256(reinterpret_cast<const uint8_t*>(content.data()), content.size(), digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (const uint8_t b : digest) (out += hex[b >> 4]) += hex[b & 15];
    return out;
}

inline std::string base64Of(std::string_view bytes) {
    return base64::encode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

// The maker's update server on 127.0.0.1: it signs a manifest of its files with a key of
// the test's own and serves everything in chunks as "download.php" does.
struct UpdateServer {
    // Each server makes its own key pair, so a signature from one instance does not verify under
    // the publicKey of another. The members are built before this body runs, so publicKey already
    // has the 32 bytes that a raw Ed25519 public key needs.
    UpdateServer() : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {
        size_t length = publicKey.size();
        EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &length);
        // The handler keeps this, so the object must stay at its address for as long as requests
        // can come.
        http.setHandler([this](const httplib::Request& r, httplib::Response& response) {
            if (r.path.ends_with("aktualizace.php")) {
                response.set_content(offer, "text/plain");
                return;
            }
            const std::string name = r.get_param_value("soubor");
            // std::stoul throws on an empty or non-numeric value, so a download request has to
            // carry both numbers.
            const size_t from = std::stoul(r.get_param_value("odkud"));
            const size_t max = std::stoul(r.get_param_value("maxlength"));
            if (failAt && *failAt == std::make_pair(name, from)) {
                // Cleared before the return, so the failure happens once: the same name and offset
                // asked for again get their chunk.
                failAt.reset();
                return;  // an empty answer
            }
            const auto it = served.find(name);
            // An offset equal to the size passes and gives an empty last chunk; only a greater one
            // is an error, and substr below would throw on it.
            if (it == served.end() || from > it->second.size()) {
                response.set_content("[ErrorCode:Soubor neexistuje:]", "text/plain");
                return;
            }
            // The end of the file shortens the chunk. With 10 bytes, odkud=8 and maxlength=4, two
            // bytes go out, Delka says 2 and StazenoVse is 1, because 8 + 2 equals the size.
            const std::string chunk = it->second.substr(from, max);
            const size_t announced = chunk.size() + extraLength;
            response.set_content("[Velikost:" + std::to_string(it->second.size()) +
                                     ":][Delka:" + std::to_string(announced) +
                                     ":][StazenoVse:" + (from + chunk.size() == it->second.size() ? "1" : "0") +
                                     ":][Data:" + base64Of(chunk + std::string(extraBytes, 'X')) + ":]",
                                 "text/plain");
        });
    }

    // Publishes the files (name as the manifest's folder and name) under a manifest of the version.
    void publish(int version, const std::vector<std::pair<std::pair<std::string, std::string>, std::string>>& files) {
        std::string manifest = "LumidexUpdate\t1\nversion\t" + std::to_string(version) + "\n";
        for (const auto& [where, content] : files) {
            manifest += "file\t" + where.first + "\t" + where.second + "\t" + std::to_string(content.size()) + "\t" +
                        hexSha(content) + "\n";
            // The folder "?" stands for no folder, so the file is served under its bare name.
            // Backslashes become slashes in this key only; the manifest line above keeps the
            // folder as it was given.
            std::string path = (where.first == "?" ? "" : where.first + "/") + where.second;
            for (char& c : path)
                if (c == '\\') c = '/';
            served[path] = content;
        }
        served["update.manifest"] = manifest;
        // The signature covers the exact manifest bytes. A test that changes the stored manifest
        // afterwards has to call sign() again, unless it wants a mismatch.
        served["update.manifest.sig"] = sign(manifest);
    }
    // Ed25519 takes the whole message in one call and has no separate digest to choose, hence the
    // null digest type. The result is 64 raw bytes that may include zeros, so go by its size.
    std::string sign(const std::string& message) const {
        std::string signature(64, '\0');
        size_t length = signature.size();
        const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get());
        EVP_DigestSign(context.get(), reinterpret_cast<uint8_t*>(signature.data()), &length,
                       reinterpret_cast<const uint8_t*>(message.data()), message.size());
        return signature;
    }
    // Gives the offsets as text in the order of the requests; a repeated request appears again.
    std::vector<std::string> offsetsOf(const std::string& name) const {
        std::vector<std::string> offsets;
        for (const auto& seen : http.seen()) {
            // The closing "&" keeps "update.manifest" from matching "update.manifest.sig". It also
            // means that another parameter has to follow the name.
            const std::string prefix = "soubor=" + std::string(urlEncode(name).view()) + "&";
            if (seen.target.find(prefix) == std::string::npos) continue;
            const size_t at = seen.target.find("odkud=") + 6;
            offsets.push_back(seen.target.substr(at, seen.target.find('&', at) - at));
        }
        return offsets;
    }

    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key;
    std::vector<uint8_t> publicKey = std::vector<uint8_t>(32);
    std::map<std::string, std::string> served;
    std::optional<std::pair<std::string, size_t>> failAt;
    // This many 'X' bytes go into Data behind the chunk without being counted in Delka.
    size_t extraBytes = 0;
    // Added to Delka with no bytes behind it, so the announced length exceeds the data sent.
    size_t extraLength = 0;
    std::string offer;  // the answer to "aktualizace.php"
    // Declared last and so destroyed first, while the members its handler reads still exist.
    LoopbackServer http;
};
