// A folder of its own for each test (and each row of a table), emptied before and removed
// after, with the full-disk stand-in put back.
#pragma once

#include "core/storage/atomicfile.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

class ScratchFolder : public ::testing::Test {
protected:
    explicit ScratchFolder(std::string prefix) : m_prefix(std::move(prefix)) {}
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');   // a row of a table is named "Test/row"
        dir = std::filesystem::temp_directory_path() / (m_prefix + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        Faults().setDiskSpace(std::nullopt);
        std::filesystem::remove_all(dir);
    }
    // The names in the folder, sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(dir)) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }

    std::filesystem::path dir;

private:
    std::string m_prefix;
};
