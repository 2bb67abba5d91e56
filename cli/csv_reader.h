// Reading a CSV file record by record (RFC 4180, with libcsv in strict mode), in constant
// memory whatever the file's length.
#pragma once

#include <csv.h>

#include <cstddef>
#include <deque>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;  // the line of the input on which the record begins, from 1
};

// Malformed input: a quote inside an unquoted field, text after a closing quote, a quoted
// field still open at the end, or a record longer than kMaxRecordBytes.
struct CsvError : std::runtime_error {
    CsvError(std::size_t line_number, const std::string& what)
        : std::runtime_error(what), line(line_number) {}
    std::size_t line;
};

// Unreadable input (a read that fails, not the end of the input).
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A record may hold this many bytes of field text; a longer one is an error, which also
// bounds the memory that a quote left open would otherwise take.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

// Fields keep every byte as given: blanks around them are part of them, quoted fields keep
// their commas, doubled quotes (as one quote) and line breaks. Records end at CRLF, LF or CR;
// empty lines hold no record. A UTF-8 byte-order mark at the start is skipped. Lines are
// counted at each LF.
class CsvReader {
public:
    explicit CsvReader(std::istream& in);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next record; false at the end of the input. Throws CsvError or ReadError.
    bool next(CsvRecord& record);

private:
    static void on_field(void* text, std::size_t size, void* self);
    static void on_record(int terminator, void* self);
    bool read_chunk();
    void feed(const char* data, std::size_t size);
    void finish();

    std::istream& in_;
    csv_parser parser_{};
    std::vector<char> chunk_;
    std::size_t pos_ = 0, end_ = 0;
    bool started_ = false;   // the first chunk was read (and its byte-order mark skipped)
    bool finished_ = false;  // the end of the input was handed to the parser
    std::size_t line_ = 1;   // the line being fed
    bool in_record_ = false;
    CsvRecord building_;
    std::size_t building_bytes_ = 0;
    std::deque<CsvRecord> ready_;
};

}  // namespace cli
