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
// most one line feed as the very last character. A digit is any Unicode decimal digit.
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

// One validator shared by the filtered entries. For each edit it works out the text before
// the edit, the kind of action and the trigger, and hands them to the command.
class EntryValidator : public QValidator {
    Q_OBJECT
public:
    explicit EntryValidator(FilterCommand command, QObject* parent = nullptr);

    // Validation mode "key" with this validator: every edit of `entry` is judged from now on.
    // Attaching an entry again is harmless.
    void attach(QLineEdit* entry);

    // A write by the program: never refused, reported to the command with a trigger other
    // than "key".
    void program_write(QLineEdit* entry, const QString& text);

    State validate(QString& input, int& pos) const override;

private:
    struct Watched {
        QLineEdit* entry;
        QString accepted;  // the entry's text before the edit now being judged
    };
    FilterCommand command_;
    mutable std::vector<Watched> watched_;
    QLineEdit* writing_ = nullptr;  // the entry the program is writing, if any
};
