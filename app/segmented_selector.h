// A selector of two segments, one of which is always selected.
#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QPushButton;

class SegmentedSelector : public QWidget {
    Q_OBJECT
public:
    SegmentedSelector(const QString& first, const QString& second, QWidget* parent = nullptr);

    // Selects the segment with this text, as the program: `chosen` is not emitted. A text that
    // names neither segment changes nothing.
    void select(const QString& text);
    QString selected() const;

signals:
    // The user picked the segment that was not selected; `text` is its text. Clicking the
    // segment that is already selected reports nothing.
    void chosen(const QString& text);

private:
    void on_clicked(QPushButton* segment);
    void take_tab_stop();

    QButtonGroup* group_ = nullptr;
    QPushButton* current_ = nullptr;
};
