// The numeric entry filter: the accepted form of a number typed into an entry, and the
// validator that judges every proposed edit of the filtered entries.
#pragma once

#include <QString>
#include <QValidator>

#include <functional>
#include <string_view>
#include <vector>

class QLineEdit;

// The accepted form of a proposed text: a point alone, or an optional plus sign and a number
// body (digits with an optional point and further digits, or a point and digits), then at
// most one line feed as the very last character. A digit is any Unicode decimal digit, as
// sizing::decimal_digit_value classifies it, so every admitted text reads as the number its
// 0-9 counterpart gives. Malformed UTF-8 (or a lone UTF-16 surrogate) never matches.
class NumberForm {
public:
    bool matches(std::string_view utf8) const;
    bool matches(const QString& text) const;
};

// Built once, before any window exists; every filtered entry uses it.
extern const NumberForm NUM_POS;

// The command that judges one proposed edit: (new_value, char, action_type, vtype) -> allow.
// action_type "0" is a deletion, "1" an insertion; vtype "key" is a user's edit, "forced" a
// write by the program.
using FilterCommand = std::function<bool(const QString& new_value, const QString& chr,
                                         const QString& action_type, const QString& vtype)>;

// The filter's decision, the first rule that applies: a trigger other than "key" is allowed;
// a deletion ("0") is allowed; the empty text is allowed; otherwise the proposed text must
// have the form of NUM_POS. `chr` is received and not consulted. DuctApp::only_numbers is
// this decision.
bool judge_number_edit(const QString& new_value, const QString& chr, const QString& action_type,
                       const QString& vtype);

// One validator shared by the filtered entries. For each edit it works out the text before
// the edit, the kind of action and the trigger, and hands them to the command.
//
// Qt runs the validator with the proposed text already in the entry, undoes an edit only when
// the text before it had been accepted, and also validates setText. So the validator keeps,
// for each attached entry, the text it last accepted: the entry whose text differs from its
// record is the one being edited, and the difference gives the deleted or inserted run. The
// program's writes are always accepted, which keeps Qt's "text before was valid" state true,
// so a refused insertion is undone even right after the program wrote a text the command
// would refuse. An edit that Qt applies without offering an undo (its own undo and redo) and
// that the command refuses is reverted to the recorded text.
class EntryValidator : public QValidator {
    Q_OBJECT
public:
    explicit EntryValidator(FilterCommand command, QObject* parent = nullptr);

    // Validation mode "key" with this validator: every edit of `entry` is judged from now on.
    // Attaching an entry again is harmless: it keeps the one record of the entry.
    void attach(QLineEdit* entry);

    // A write by the program: never refused, reported to the command with the trigger
    // "forced". Nested writes (from handlers of the entry's textChanged) are fine.
    void program_write(QLineEdit* entry, const QString& text);

    State validate(QString& input, int& pos) const override;

private:
    struct Watched {
        QLineEdit* entry;
        QString accepted;  // the entry's text before the edit now being judged
        QString refused;   // the last text the command refused for this entry
        bool has_refused = false;
    };
    Watched* find(const QLineEdit* entry) const;
    void text_changed(QLineEdit* entry, const QString& text);
    void forget(QObject* entry);

    FilterCommand command_;
    mutable std::vector<Watched> watched_;
    QLineEdit* writing_ = nullptr;  // the entry the program is writing, if any
};
