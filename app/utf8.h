// The engine speaks UTF-8; the widgets speak QString.
#pragma once

#include <QString>

#include <string_view>

inline QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
