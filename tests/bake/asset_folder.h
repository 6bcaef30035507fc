#pragma once

#include <string>

#include <gtest/gtest.h>

#include "bake/art/cache.h"
#include "bake/art/library.h"
#include "support/scratch_folder.h"

namespace bake {

/// A throw-away asset folder with a cache of its own.
class asset_folder : public testing::Test {
protected:
    void write(const fs::path& file, const std::string& text) const { write_if_changed(root / file, text); }

    static std::string svg(const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)" + body + "</svg>";
    }

    sprite baked(const std::string& name) const { return store.sprites_named(library(root).sources, {name}).at(0); }

    /// What the bake has to say against the folder.
    std::string complaint() const {
        try {
            store.sprites_of(library(root).sources);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    const scratch_folder scratch;
    const fs::path root = scratch.path;
    const cache store{root / "cache"};
};

}  // namespace bake
