#include "app/entry_filter.h"

#include <QLineEdit>

#include <algorithm>
#include <cstddef>

#include "app/duct_app.h"
#include "sizing/unicode_digits.h"

namespace {

const QString kDeletion = QStringLiteral("0");
const QString kInsertion = QStringLiteral("1");
const QString kKey = QStringLiteral("key");
const QString kForced = QStringLiteral("forced");

// Reads a run of decimal digits starting at `pos`; returns how many it read and leaves `pos`
// after them. Stops at the first code point that is no digit (or is malformed).
std::size_t skip_digits(std::string_view text, std::size_t& pos) {
    std::size_t count = 0;
    for (;;) {
        std::size_t next = pos;
        const auto cp = sizing::next_code_point(text, next);
        if (!cp || !sizing::decimal_digit_value(*cp)) {
            return count;
        }
        pos = next;
        ++count;
    }
}

// The deleted or inserted run between the text before an edit and the proposed one, found by
// their common prefix and suffix (never splitting a surrogate pair).
struct Difference {
    QString removed, inserted;
};

Difference difference(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    if (prefix > 0 && before[prefix - 1].isHighSurrogate()) {
        --prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    if (suffix > 0 && after[after.size() - suffix].isLowSurrogate()) {
        --suffix;
    }
    return {before.mid(prefix, before.size() - prefix - suffix),
            after.mid(prefix, after.size() - prefix - suffix)};
}

// Restores the entry being written once the write is over, also if a handler throws.
class WritingScope {
public:
    WritingScope(QLineEdit*& slot, QLineEdit* entry) : slot_(slot), outer_(slot) { slot_ = entry; }
    ~WritingScope() { slot_ = outer_; }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;

private:
    QLineEdit*& slot_;
    QLineEdit* outer_;
};

}  // namespace

const NumberForm NUM_POS{};

bool NumberForm::matches(std::string_view utf8) const {
    // At most one line feed, and only as the very last character.
    if (!utf8.empty() && utf8.back() == '\n') {
        utf8.remove_suffix(1);
    }
    if (utf8 == ".") {
        return true;
    }
    std::size_t pos = 0;
    if (pos < utf8.size() && utf8[pos] == '+') {
        ++pos;
    }
    const std::size_t whole = skip_digits(utf8, pos);
    std::size_t fraction = 0;
    if (pos < utf8.size() && utf8[pos] == '.') {
        ++pos;
        fraction = skip_digits(utf8, pos);
        if (whole == 0 && fraction == 0) {
            return false;
        }
    } else if (whole == 0) {
        return false;
    }
    return pos == utf8.size();
}

bool NumberForm::matches(const QString& text) const {
    // A lone surrogate becomes a replacement character here, which is no digit.
    const QByteArray utf8 = text.toUtf8();
    return matches(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool judge_number_edit(const QString& new_value, const QString& chr, const QString& action_type,
                       const QString& vtype) {
    Q_UNUSED(chr);
    if (vtype != kKey) {
        return true;
    }
    if (action_type == kDeletion) {
        return true;
    }
    if (new_value.isEmpty()) {
        return true;
    }
    return NUM_POS.matches(new_value);
}

bool DuctApp::only_numbers(const QString& new_value, const QString& chr, const QString& action_type,
                           const QString& vtype) const {
    return judge_number_edit(new_value, chr, action_type, vtype);
}

EntryValidator::EntryValidator(FilterCommand command, QObject* parent)
    : QValidator(parent), command_(std::move(command)) {}

EntryValidator::Watched* EntryValidator::find(const QLineEdit* entry) const {
    const auto it = std::find_if(watched_.begin(), watched_.end(),
                                 [entry](const Watched& w) { return w.entry == entry; });
    return it == watched_.end() ? nullptr : &*it;
}

void EntryValidator::attach(QLineEdit* entry) {
    entry->setValidator(this);
    if (find(entry)) {
        return;
    }
    watched_.push_back({entry, entry->text(), QString(), false});
    connect(entry, &QLineEdit::textChanged, this,
            [this, entry](const QString& text) { text_changed(entry, text); });
    connect(entry, &QObject::destroyed, this, [this](QObject* gone) { forget(gone); });
}

void EntryValidator::forget(QObject* entry) {
    std::erase_if(watched_, [entry](const Watched& w) { return w.entry == entry; });
}

void EntryValidator::program_write(QLineEdit* entry, const QString& text) {
    const WritingScope scope(writing_, entry);
    entry->setText(text);
}

void EntryValidator::text_changed(QLineEdit* entry, const QString& text) {
    Watched* w = find(entry);
    if (!w) {
        return;
    }
    if (w->has_refused && text == w->refused && text != w->accepted && writing_ != entry) {
        // Qt applied an edit the command refused without undoing it (its undo and redo do
        // this): put the accepted text back as the program's own write.
        const QString accepted = w->accepted;
        w->has_refused = false;
        program_write(entry, accepted);
        return;
    }
    w->accepted = text;
    w->has_refused = false;
}

QValidator::State EntryValidator::validate(QString& input, int& pos) const {
    Q_UNUSED(pos);
    QLineEdit* entry = nullptr;
    bool forced = false;
    if (writing_ && writing_->text() == input) {
        entry = writing_;
        forced = true;
    } else {
        for (const Watched& w : watched_) {
            if (w.entry->text() == input && w.accepted != input) {
                entry = w.entry;
                break;
            }
        }
        if (!entry && std::any_of(watched_.begin(), watched_.end(),
                                  [&input](const Watched& w) { return w.accepted == input; })) {
            // A text an entry already holds is no edit (Qt asks this for returnPressed).
            return Acceptable;
        }
    }

    const Watched* record = entry ? find(entry) : nullptr;
    const Difference diff = difference(record ? record->accepted : QString(), input);
    const bool deletion = diff.inserted.isEmpty() && !diff.removed.isEmpty();
    const bool allowed = command_(input, deletion ? diff.removed : diff.inserted,
                                  deletion ? kDeletion : kInsertion, forced ? kForced : kKey);

    // The command may have run anything; look the record up again.
    Watched* w = entry ? find(entry) : nullptr;
    if (forced || allowed) {
        if (w) {
            w->accepted = input;
            w->has_refused = false;
        }
        return Acceptable;
    }
    if (w) {
        w->refused = input;
        w->has_refused = true;
    }
    return Invalid;
}
