#include "cli/csv_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace cli {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// No byte counts as a blank to be trimmed: a cell is kept exactly as given.
int no_blank(unsigned char) {
    return 0;
}

bool is_line_break(char c) {
    return c == '\n' || c == '\r';
}

}  // namespace

CsvReader::CsvReader(std::istream& in) : in_(in), chunk_(kChunkBytes) {
    if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        throw std::bad_alloc();
    }
    csv_set_space_func(&parser_, no_blank);
}

CsvReader::~CsvReader() {
    csv_free(&parser_);
}

void CsvReader::on_field(void* text, std::size_t size, void* self) {
    auto& reader = *static_cast<CsvReader*>(self);
    reader.building_.fields.emplace_back(static_cast<const char*>(text), size);
    reader.building_bytes_ += size;
}

void CsvReader::on_record(int, void* self) {
    auto& reader = *static_cast<CsvReader*>(self);
    reader.ready_.push_back(std::move(reader.building_));
    reader.building_ = CsvRecord{};
    reader.building_.line = reader.line_;  // a record after a lone CR starts on this line
    reader.building_bytes_ = 0;
    reader.in_record_ = false;
}

bool CsvReader::read_chunk() {
    in_.read(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    if (in_.bad()) {
        throw ReadError("the input cannot be read");
    }
    pos_ = 0;
    end_ = static_cast<std::size_t>(in_.gcount());
    if (!started_) {
        started_ = true;
        if (end_ >= 3 && std::memcmp(chunk_.data(), "\xEF\xBB\xBF", 3) == 0) {
            pos_ = 3;
        }
    }
    return end_ > 0;
}

// Hands the parser one piece of one line, so that every callback and every error belongs to
// the line being fed.
void CsvReader::feed(const char* data, std::size_t size) {
    if (!in_record_ && !std::all_of(data, data + size, is_line_break)) {
        in_record_ = true;
        building_.line = line_;
    }
    if (csv_parse(&parser_, data, size, on_field, on_record, this) != size) {
        if (csv_error(&parser_) == CSV_EPARSE) {
            throw CsvError(line_,
                           "malformed CSV: a quote inside an unquoted field, or text after a "
                           "closing quote");
        }
        throw std::bad_alloc();
    }
    if (building_bytes_ > kMaxRecordBytes || csv_get_buffer_size(&parser_) > kMaxRecordBytes) {
        throw CsvError(building_.line, "a record longer than 1 MiB (is a quote left open?)");
    }
    if (data[size - 1] == '\n') {
        ++line_;
    }
}

void CsvReader::finish() {
    finished_ = true;
    if (csv_fini(&parser_, on_field, on_record, this) != 0 || csv_error(&parser_) == CSV_EPARSE) {
        throw CsvError(building_.line, "malformed CSV: a quoted field is not closed");
    }
}

bool CsvReader::next(CsvRecord& record) {
    while (ready_.empty() && !finished_) {
        if (pos_ == end_) {
            if (!read_chunk()) {
                finish();
                break;
            }
            continue;  // a chunk may hold nothing but the byte-order mark
        }
        const char* begin = chunk_.data() + pos_;
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', end_ - pos_));
        const std::size_t size = lf ? static_cast<std::size_t>(lf - begin) + 1 : end_ - pos_;
        pos_ += size;
        feed(begin, size);
    }
    if (ready_.empty()) {
        return false;
    }
    record = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

}  // namespace cli
