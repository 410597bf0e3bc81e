// The airport worksheet file: eleven quoted lines that read back exactly.
#include "airports/airport_worksheet.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using takeoff::Worksheet;

Worksheet sample()
{
    return {"Airport Name, Location", "1234", "094", "6900", "0", "", "-0.6", "4.5", "5000", "0", " 12000 "};
}

TEST(AirportWorksheet, WritesElevenQuotedLines)
{
    EXPECT_EQ(takeoff::FormatWorksheet(sample()),
              "\"Airport Name, Location\"\r\n\"1234\"\r\n\"094\"\r\n\"6900\"\r\n\"0\"\r\n\"\"\r\n\"-0.6\"\r\n"
              "\"4.5\"\r\n\"5000\"\r\n\"0\"\r\n\" 12000 \"\r\n");
}

TEST(AirportWorksheet, ReadsBackExactly)
{
    Worksheet w = sample();
    w[0] = "Z\xC3\xBCrich \"Kloten\", CH";  // accented letter and quotes survive
    EXPECT_EQ(takeoff::ParseWorksheet(takeoff::FormatWorksheet(w)), w);
}

TEST(AirportWorksheet, LinesAfterTheEleventhAreIgnored)
{
    const auto w = takeoff::ParseWorksheet(takeoff::FormatWorksheet(sample()) + "\"extra\"\r\n\"more\"\r\n");
    EXPECT_EQ(w, sample());
}

TEST(AirportWorksheet, IncompleteFilesAreRefused)
{
    std::string bytes = takeoff::FormatWorksheet(sample());
    const std::string tenLines = bytes.substr(0, bytes.rfind("\" 12000"));
    EXPECT_FALSE(takeoff::ParseWorksheet(tenLines));
    EXPECT_FALSE(takeoff::ParseWorksheet(tenLines + "\"12000\r\n"));
    EXPECT_FALSE(takeoff::ParseWorksheet(""));
}

TEST(AirportWorksheet, FileRoundTripAndMissingFile)
{
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("strip.a3c").toStdString();
    ASSERT_TRUE(takeoff::SaveWorksheet(path, sample()));
    EXPECT_EQ(takeoff::OpenWorksheet(path), sample());
    EXPECT_FALSE(takeoff::OpenWorksheet(dir.filePath("none.a3c").toStdString()));
    EXPECT_FALSE(takeoff::SaveWorksheet(dir.filePath("no/such/folder/x.a3c").toStdString(), sample()));
}

}  // namespace
