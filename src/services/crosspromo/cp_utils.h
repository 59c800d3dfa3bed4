#pragma once
// Utils: JSON text and files mapped onto records by field name (nlohmann-json; a record needs from_json /
// to_json), and standard Base64 of UTF-8 text. Nothing here throws: failures come back as an empty
// result with the reason in `error`. Include only from the few sources that map records (the JSON
// header is heavy).

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace CrossPromotion::Utils {

// `text` as a T, or nothing (with the reason in `error`) when it is no JSON or does not fit T.
template <typename T>
std::optional<T> DeserializeJson(std::string_view text, std::string* error = nullptr) {
    try {
        return nlohmann::json::parse(text.begin(), text.end()).get<T>();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// The JSON file at `path` as a T (see DeserializeJson); nothing when it cannot be read.
template <typename T>
std::optional<T> LoadJsonFile(const std::string& path, std::string* error = nullptr) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "the file " + path + " cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return DeserializeJson<T>(text.str(), error);
}

// Writes `data` as JSON to `path` (replacing it); false with the reason in `error` when it cannot.
template <typename T>
bool SaveJsonFile(const std::string& path, const T& data, std::string* error = nullptr) {
    std::string text;
    try {
        text = nlohmann::json(data).dump(2);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << "\n";
    if (!out) {
        if (error) *error = "the file " + path + " cannot be written";
        return false;
    }
    return true;
}

// Standard Base64 (with '=' padding) of the bytes of `text`.
std::string Base64Encode(std::string_view text);
// The bytes `text` encodes, or nothing for text that is not standard padded Base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace CrossPromotion::Utils
