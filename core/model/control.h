#pragma once
// The windows as data: every control is a record that the engine changes and the shells show.
#include <cstdint>
#include <string>

namespace quintaro {

enum class ControlKind { Image, Label, PictureBox, MenuItem, Button, CheckBox };

enum class Align { Left, Centre, Right };

struct Font {
    std::string face; // "" = the window's default
    double points = 0;
    bool bold = false;
    bool underline = false;

    bool operator==(const Font &) const = default;
};

constexpr int64_t kNoColour = -1;

enum class MouseEvent { Down, Up, Click };

struct Control {
    std::string name; // "ImgButHold"
    int index = -1;   // element of a control set, -1 for a single control
    ControlKind kind = ControlKind::Image;
    int left = 0, top = 0, width = 0, height = 0; // twips
    int picture = 0;                              // picture number, 0 = none
    std::string caption;
    std::string tag;
    std::string toolTip;
    int64_t colour = kNoColour; // &HBBGGRR text colour of labels
    int64_t backColour = kNoColour;
    bool visible = true;
    bool enabled = true;
    bool checked = false;    // menu items and check boxes
    bool separator = false;  // menu items
    bool stretch = false;    // images: picture stretched to the control
    bool handCursor = false; // images whose name starts with "ImgBut"
    bool border = false;
    bool autoSize = false;   // labels sized to their text
    bool fitText = false;    // labels: the text shrinks until it fits, centred both ways
    bool selectable = false; // labels: the text can be selected and copied
    Align align = Align::Left;
    Font font;
    std::string parent; // menu items: the submenu holding them; digits: their picture box
    int z = 0;          // drawing order: higher lies above
    // A repaint of a shown control stays on the screen this long before the game goes on, so
    // that the steps of a movement are seen; 0 for none.
    int repaintHoldMs = 0;

    // "ImgButHold(3)" or "ImgButGioca".
    std::string Key() const { return index < 0 ? name : name + "(" + std::to_string(index) + ")"; }

    bool operator==(const Control &) const = default;
};

// A control of the given kind at its place, with every other property at its default.
inline Control MakeControl(ControlKind kind, std::string name, int index, int left, int top,
                           int width, int height) {
    Control c;
    c.kind = kind;
    c.name = std::move(name);
    c.index = index;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

} // namespace quintaro
