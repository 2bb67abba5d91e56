// The CSV reader: records and their lines across the reader's chunks of input.
#include "cli/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<cli::CsvRecord> read_all(const std::string& text) {
    std::istringstream in(text);
    cli::CsvReader reader(in);
    std::vector<cli::CsvRecord> out;
    cli::CsvRecord r;
    while (reader.next(r)) {
        out.push_back(r);
    }
    return out;
}

TEST(CsvReader, RecordsKnowTheLineTheyBeginOn) {
    const auto records = read_all("a,b\n\n\"x\ny\",1\r\nlast,2");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line, 1u);
    EXPECT_EQ(records[1].line, 3u);
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"x\ny", "1"}));
    EXPECT_EQ(records[2].line, 5u);
    EXPECT_EQ(records[2].fields, (std::vector<std::string>{"last", "2"}));
}

TEST(CsvReader, EmptyFieldsAndATrailingComma) {
    const auto records = read_all("a,,\"\",b,\n");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "", "", "b", ""}));
}

// Fields, quoted line breaks and the line count come through whole wherever the input is cut
// into the pieces the reader reads.
TEST(CsvReader, RecordsAcrossTheReadersChunks) {
    std::string text;
    std::vector<std::string> names;
    for (int i = 0; i < 5000; ++i) {
        names.push_back("row " + std::to_string(i) +
                        std::string(static_cast<std::size_t>(i % 37), 'x'));
        text += "\"" + names.back() + ",\"\"q\"\"\n" + std::to_string(i) + "\"," +
                std::to_string(i) + "\n";
    }
    const auto records = read_all(text);
    ASSERT_EQ(records.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_EQ(records[i].fields[0], names[i] + ",\"q\"\n" + std::to_string(i)) << i;
        ASSERT_EQ(records[i].line, 2 * i + 1) << i;
    }
}

TEST(CsvReader, ByteOrderMarkOnlyAtTheStart) {
    const auto records = read_all("\xEF\xBB\xBFid\n\xEF\xBB\xBFx\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields[0], "id");
    EXPECT_EQ(records[1].fields[0], "\xEF\xBB\xBFx");
}

TEST(CsvReader, MalformedQuotesNameTheirLine) {
    struct Case {
        const char* text;
        std::size_t line;
    };
    for (const Case c : {Case{"a\nb\"c\n", 2}, Case{"a\n\"b\"c\n", 2}, Case{"a\n\n\"b\nc", 3}}) {
        std::istringstream in(c.text);
        cli::CsvReader reader(in);
        cli::CsvRecord r;
        try {
            while (reader.next(r)) {
            }
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const cli::CsvError& e) {
            EXPECT_EQ(e.line, c.line) << c.text;
        }
    }
}

}  // namespace
