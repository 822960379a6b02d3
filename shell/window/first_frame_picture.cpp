/*
 * Turns what a form would look like into a file name. The form's own values, the window's size and
 * the pixel ratio go into one byte buffer, followed by each control in the form's order, and the
 * SHA-256 digest of the buffer becomes the name. The values carry no labels, so adding, removing
 * or reordering one changes the names and pictures kept under the old ones are no longer found.
 */
#include "window/first_frame_picture.h"

#include <QCryptographicHash>
#include <cstring>
#include <string>
#include <type_traits>

namespace quintaro::shell {
namespace {

// The bytes of all the frame shows, gathered first and digested at once: a table of some three
// hundred controls is a few tens of kilobytes.
class Fingerprint {
  public:
    Fingerprint() { bytes_.reserve(1 << 16); }
    void Add(const std::string &text) {
        // The length goes first so that neighbouring texts can't run together: "ab", "c" gives
        // 2ab1c, but "a", "bc" gives 1a2bc.
        Add(static_cast<int64_t>(text.size()));
        bytes_ += text;
    }
    // A number by its bytes.
    template <class Number> void Add(Number number) {
        // Arithmetic types only: a struct's padding or a pointer's address could differ between
        // two equal forms.
        static_assert(std::is_arithmetic_v<Number>);
        char bytes[sizeof number];
        std::memcpy(bytes, &number, sizeof number);
        bytes_.append(bytes, sizeof bytes);
    }
    QString Hex() const {
        // The view copies nothing and has an explicit length, so zero bytes inside the numbers
        // don't end it early.
        const QByteArrayView all(bytes_.data(), static_cast<qsizetype>(bytes_.size()));
        return QString::fromLatin1(
            QCryptographicHash::hash(all, QCryptographicHash::Sha256).toHex());
    }

  private:
    std::string bytes_;
};

// Everything of a control that shows on the table (not its tooltip, tag or cursor).
void AddControl(Fingerprint &print, const Control &c) {
    print.Add(c.name);
    // Hidden controls add all their fields too, so moving one changes the name although the frame
    // looks the same.
    for (const int64_t number : {int64_t{c.index},
                                 int64_t(c.kind),
                                 int64_t{c.left},
                                 int64_t{c.top},
                                 int64_t{c.width},
                                 int64_t{c.height},
                                 int64_t{c.picture},
                                 c.colour,
                                 c.backColour,
                                 int64_t{c.visible},
                                 int64_t{c.enabled},
                                 int64_t{c.checked},
                                 int64_t{c.separator},
                                 int64_t{c.stretch},
                                 int64_t{c.border},
                                 int64_t{c.autoSize},
                                 int64_t{c.fitText},
                                 int64_t{c.selectable},
                                 int64_t(c.align),
                                 int64_t{c.font.bold},
                                 int64_t{c.font.underline},
                                 int64_t{c.z}})
        print.Add(number);
    print.Add(c.caption);
    print.Add(c.font.face);
    print.Add(c.font.points);
    print.Add(c.parent);
}

} // namespace

QString FirstFramePictureName(const Form &form, QSize logicalSize, qreal devicePixelRatio) {
    Fingerprint print;
    for (const int64_t number :
         {form.backColour, int64_t{form.background}, int64_t{form.width}, int64_t{form.height},
          int64_t{logicalSize.width()}, int64_t{logicalSize.height()}})
        print.Add(number);
    print.Add(static_cast<double>(devicePixelRatio));
    for (const Control &control : form.Controls())
        AddControl(print, control);
    // 64 hex digits make a name of 75 characters.
    return QStringLiteral("frame-%1.qpic").arg(print.Hex());
}

} // namespace quintaro::shell
