#include "ini_text.h"

#include <QCoreApplication>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// One logical line from pos on, as QSettings cuts them: its start and length, and where its
// first '=' outside quotes is (-1 when there is none). False at the end of the text.
bool nextLine(QByteArrayView data, qsizetype &pos, qsizetype &start, qsizetype &length,
              qsizetype &equals)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    equals = -1;
    start = pos;
    while (start < size && isSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            // The next character is taken as it is, a line's end included.
            if (i < size) {
                const char next = data[i++];
                if (i < size) {
                    const char after = data[i];
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                // A comment line: skipped, and the line after it read in its place.
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    length = i - start;
    return length > 0;
}

int lineNumber(QByteArrayView data, qsizetype offset)
{
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n')))
            ++line;
    }
    return line;
}

// A key or section name: a backslash is '/', %XX and %UXXXX are characters by their code.
QString unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    qsizetype i = 0;
    while (i < size) {
        const QChar c = decoded.at(i);
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == size - 1) {
            result += c;
            ++i;
            continue;
        }
        qsizetype firstDigit = i + 1;
        int digits = 2;
        if (decoded.at(i + 1) == QLatin1Char('U')) {
            ++firstDigit;
            digits = 4;
        }
        bool ok = false;
        const ushort code = firstDigit + digits > size
                                ? 0
                                : QStringView(decoded).sliced(firstDigit, digits).toUShort(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = firstDigit + digits;
    }
    return result;
}

void chopTrailingBlanks(QString &text, qsizetype limit)
{
    while (text.size() > limit && (text.back() == QLatin1Char(' ') || text.back() == QLatin1Char('\t')))
        text.chop(1);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

IniText::IniText(QByteArrayView data)
{
    // what: the whole reason, %1 standing for the line's number.
    const auto fault = [this, data](qsizetype offset, QByteArrayView line, const char *what) {
        if (!m_fault.isEmpty())
            return;
        m_fault = QCoreApplication::translate("IniText", what).arg(lineNumber(data, offset));
        m_faultText = QString::fromUtf8(line).trimmed();
    };
    QString section;
    // A byte-order mark at the start is passed over, as QSettings passes over it.
    qsizetype pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
    while (nextLine(data, pos, start, length, equals)) {
        const QByteArrayView line = data.sliced(start, length);
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            if (close == -1)
                fault(start, line, QT_TRANSLATE_NOOP("IniText", "%1 行目の節の名前が ] で閉じられていません"));
            const QByteArray name =
                (close == -1 ? line.sliced(1) : line.sliced(1, close - 1)).toByteArray().trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else {
                section = name.compare("%general", Qt::CaseInsensitive) == 0
                              ? QStringLiteral("General")
                              : unescapedKey(name);
                section += QLatin1Char('/');
            }
            continue;
        }
        if (equals == -1) {
            // QSettings counts a '#' line as a format error too, but reads every key around
            // it as it would without it: it is taken here as the comment it is meant to be.
            if (!line.startsWith('#'))
                fault(start, line, QT_TRANSLATE_NOOP("IniText", "%1 行目は設定の行ではありません"));
            continue;
        }
        const QByteArray key = data.sliced(start, equals - start).toByteArray().trimmed();
        m_entries.push_back({section + unescapedKey(key),
                             data.sliced(equals + 1, start + length - equals - 1).toByteArray(),
                             lineNumber(data, start)});
    }
}

std::optional<QString> IniText::unescaped(QByteArrayView value)
{
    static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                           {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                           {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QString result;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    const qsizetype size = value.size();
    const auto skipBlanks = [&] {
        while (i < size && (value[i] == ' ' || value[i] == '\t'))
            ++i;
    };
    skipBlanks();
    // Blanks after this length came from escapes or quotes and are kept.
    qsizetype keep = 0;
    while (i < size) {
        const char c = value[i];
        if (c == '\\') {
            ++i;
            // A backslash at the end ends the value where it is, blanks before it and all.
            if (i >= size)
                return result;
            const char escaped = value[i++];
            bool known = false;
            for (const auto &escape : kEscapes) {
                if (escaped == escape[0]) {
                    result += QLatin1Char(escape[1]);
                    known = true;
                }
            }
            if (!known && escaped == 'x' && i >= size)
                return result;
            if (!known && escaped == 'x' && hexDigit(value[i]) >= 0) {
                char16_t code = 0;
                while (i < size && hexDigit(value[i]) >= 0)
                    code = char16_t((code << 4) + hexDigit(value[i++]));
                result += QChar(code);
            } else if (!known && escaped >= '0' && escaped <= '7') {
                char16_t code = char16_t(escaped - '0');
                while (i < size && value[i] >= '0' && value[i] <= '7')
                    code = char16_t((code << 3) + (value[i++] - '0'));
                result += QChar(code);
            } else if (!known && (escaped == '\n' || escaped == '\r')) {
                // A line continued on the next.
                if (i < size && (value[i] == '\n' || value[i] == '\r') && value[i] != escaped)
                    ++i;
            }
            // Any other escaped character is dropped, as QSettings drops it.
            keep = result.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
            keep = result.size();
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else {
            // A comma inside quotes is text.
            qsizetype j = i + 1;
            while (j < size && value[j] != '\\' && value[j] != '"' && (inQuotes || value[j] != ','))
                ++j;
            result += QString::fromUtf8(value.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopTrailingBlanks(result, keep);
    return result;
}

std::optional<QString> IniText::text(QByteArrayView value)
{
    const std::optional<QString> unescapedText = unescaped(value);
    if (!unescapedText)
        return std::nullopt;
    const QString &result = *unescapedText;
    if (result.startsWith(QLatin1Char('@'))) {
        if (result.startsWith(QLatin1String("@String(")) && result.endsWith(QLatin1Char(')')))
            return result.sliced(8).chopped(1);
        if (result.startsWith(QLatin1String("@@")))
            return result.sliced(1);
        if (result == QLatin1String("@Invalid()"))
            return std::nullopt;
        for (const char *typed : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (result.startsWith(QLatin1String(typed)) && result.endsWith(QLatin1Char(')')))
                return std::nullopt;
        }
    }
    return result;
}

QByteArray IniText::quoted(const QString &text)
{
    // QSettings reads "@Rect(...)" and the like as typed values, quoted or not, and "@@" as '@'.
    QByteArray result = text.startsWith(QLatin1Char('@')) ? "\"@" : "\"";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '"': result += "\\\""; break;
        case '\\': result += "\\\\"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        default:
            if (c.unicode() < 0x20) {
                result += "\\x" + QByteArray::number(c.unicode(), 16) + "\"\"";
            } else {
                // A character beyond the first plane is its two halves together (a folder
                // named with one, say).
                const qsizetype length =
                    c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                        ? 2
                        : 1;
                result += text.mid(i, length).toUtf8();
                i += length - 1;
            }
        }
    }
    return result + '"';
}
