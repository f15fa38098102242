#pragma once

#include <memory>
#include <optional>
#include <string_view>

// A parsed JSON object, as the saved records are read back. The reader behind it stays inside
// progress/, so that code which only passes records around does not compile a JSON library.
class MgJsonObject {
public:
    // Parses text that holds exactly one JSON object; anything else (no JSON, an array, a number,
    // trailing text) gives nothing.
    static std::optional<MgJsonObject> Parse(std::string_view text);

    MgJsonObject();  // an object without members
    ~MgJsonObject();
    MgJsonObject(MgJsonObject&& other) noexcept;
    MgJsonObject& operator=(MgJsonObject&& other) noexcept;
    MgJsonObject(const MgJsonObject&) = delete;
    MgJsonObject& operator=(const MgJsonObject&) = delete;

    struct Impl;
    const Impl& Get() const { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};
