#pragma once
// A throw-away program folder holding the shipped settings, installation, picture and cabin
// files, with a fresh shared state and the desktop stand-ins for one test.
#include "core/appstate.h"
#include "core/storage/atomicfile.h"
#include "tests/fakes/fakes.h"
#include "windows/ui/form.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

class ProgramFolder : public ::testing::Test {
public:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder = fs::temp_directory_path() / ("tavrin_gui_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path data = fs::path(TAVRIN_SOURCE_DIR) / "data";
        // The cabin files too: a program folder without them has no cabin to weigh, which
        // the program says at start.
        for (const char* f : {"Pendo51p.ini", "Installation.ini", "OndrellSplash.jpg", "WBconfig1.txt",
                              "WBconfig2.txt", "WBconfig3.txt", "WBconfig4.txt"})
            fs::copy_file(data / f, folder / f);
        App() = AppState{};
    }
    void TearDown() override
    {
        Faults().setDiskSpace(std::nullopt);
        ui::discardAllForms();
        ui::flushUnloadedForms();
        std::filesystem::remove_all(folder);
        App() = AppState{};
    }

    std::filesystem::path settingsPath() const { return folder / "Pendo51p.ini"; }
    std::string settingsBytes() const { return ReadPlainFileBytes(settingsPath()).value_or(""); }

    // Replaces line n (1..162) of the settings file.
    void setLine(int n, const std::string& value)
    {
        std::string bytes = settingsBytes();
        std::size_t start = 0;
        for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
        const std::size_t end = bytes.find("\r\n", start);
        bytes.replace(start, end - start, value);
        WriteFileAtomically(settingsPath(), bytes);
    }

    std::filesystem::path folder;
    ui::FakeDesktop desktop;
};
