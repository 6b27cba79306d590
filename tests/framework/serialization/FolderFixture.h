#pragma once

#include "engine/platform/ApplicationPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

/// Gives each test a fresh content folder and data folder of its own, removed afterwards.
class FolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("kmt-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(root);
        content = root / "content";
        data = root / "data";
        std::filesystem::create_directories(content);
        Engine::ApplicationPaths::SetContentFolder(content);
        Engine::ApplicationPaths::SetDataFolder(data);
    }
    void TearDown() override {
        Engine::ApplicationPaths::SetContentFolder({});
        Engine::ApplicationPaths::SetDataFolder({});
        std::filesystem::remove_all(root);
    }
    /// Writes a file below a folder, creating its parents.
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    /// The whole content of a file; empty when it is missing.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path root;
    std::filesystem::path content;
    std::filesystem::path data;
};
