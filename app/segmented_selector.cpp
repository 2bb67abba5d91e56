#include "app/segmented_selector.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// Joined segments: square inner corners, one shared border, the selection in the accent
// colour. Colours come from the palette so that both appearances restyle the selector.
constexpr char kStyle[] = R"(
QPushButton {
    background: palette(button);
    color: palette(button-text);
    border: 1px solid palette(mid);
    padding: 4px 12px;
    min-width: 40px;
}
QPushButton:hover:!checked { background: palette(midlight); }
QPushButton:checked {
    background: palette(highlight);
    color: palette(highlighted-text);
    border-color: palette(highlight);
}
QPushButton[segment="first"] {
    border-top-left-radius: 6px;
    border-bottom-left-radius: 6px;
    border-right: none;
}
QPushButton[segment="second"] {
    border-top-right-radius: 6px;
    border-bottom-right-radius: 6px;
    border-left: none;
}
)";

}  // namespace

SegmentedSelector::SegmentedSelector(const QString& first, const QString& second, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    group_->setExclusive(true);
    const char* positions[] = {"first", "second"};
    const QString texts[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        auto* segment = new QPushButton(texts[i], this);
        segment->setCheckable(true);
        segment->setProperty("segment", QString::fromLatin1(positions[i]));
        segment->setFocusPolicy(Qt::TabFocus);
        segment->setCursor(Qt::PointingHandCursor);
        group_->addButton(segment, i);
        row->addWidget(segment);
        connect(segment, &QPushButton::clicked, this, [this, segment] { on_clicked(segment); });
    }
    setStyleSheet(QString::fromLatin1(kStyle));
}

void SegmentedSelector::select(const QString& text) {
    for (QAbstractButton* segment : group_->buttons()) {
        if (segment->text() == text) {
            segment->setChecked(true);
            current_ = static_cast<QPushButton*>(segment);
            return;
        }
    }
}

QString SegmentedSelector::selected() const {
    return current_ ? current_->text() : QString();
}

void SegmentedSelector::on_clicked(QPushButton* segment) {
    if (segment == current_)
        return;
    current_ = segment;
    emit chosen(segment->text());
}
