#include "gothic_font.h"

#include <QStringList>

#include <cmath>

QFont gothicFont(GothicFace face, double points, bool bold, bool italic)
{
    QFont font;
    if (face == GothicFace::Monospaced) {
        font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                          QStringLiteral("IPAGothic")});
        font.setStyleHint(QFont::TypeWriter);
    } else {
        font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                          QStringLiteral("IPAPGothic")});
    }
    // Sizes are fixed in pixels at 96 dots per inch, as the twips of the layout are, so the
    // text fits its control whatever logical DPI the screen reports.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
