// The window's two appearances and the style they are drawn with.
#pragma once

#include <QPalette>
#include <QString>

namespace theme {

// Makes Fusion the application's style unless it already is: Fusion draws every widget from
// the palette alone, so a palette switch restyles the whole window.
void use_fusion_style();

// Complete palettes: every role in the active, inactive and disabled groups, placeholder text
// included, so nothing falls back to the desktop's colours.
QPalette light_palette();
QPalette dark_palette();

// Makes `mode` ("light" or "dark", any case) the appearance of the whole application at once.
// Any other text changes nothing.
void apply_mode(const QString& mode);

}  // namespace theme
