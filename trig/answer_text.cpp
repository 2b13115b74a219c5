#include "answer_text.h"

#include "trig/number_text.h"

#include <QCoreApplication>
#include <QList>

#include <cmath>
#include <memory>

namespace AnswerText {

namespace {

constexpr int kMaxDepth = 20;

enum class Token { Number, Plus, Minus, Times, Divide, Over, Root, Open, Close, Power };

struct Lexeme
{
    Token token;
    QString number; // for Number: its digits and point in ASCII
    int exponent = 0; // for Power
};

// Superscripts are powers (「2⁻¹」 is 1/2). NFKC would make 「2⁻¹」 the subtraction 「2−1」, so
// they are set aside as characters of the private use area before it: the digits from
// kPowerDigit on, then the two signs.
constexpr char16_t kPowerDigit = u'\uE000';
constexpr char16_t kPowerMinus = u'\uE00A';
constexpr char16_t kPowerPlus = u'\uE00B';

std::optional<char16_t> powerMark(QChar c)
{
    switch (c.unicode()) {
    case u'⁰': return kPowerDigit;
    case u'¹': return char16_t(kPowerDigit + 1);
    case u'²': return char16_t(kPowerDigit + 2);
    case u'³': return char16_t(kPowerDigit + 3);
    case u'⁻': return kPowerMinus;
    case u'⁺': return kPowerPlus;
    default: break;
    }
    if (c.unicode() >= u'⁴' && c.unicode() <= u'⁹')
        return char16_t(kPowerDigit + (c.unicode() - u'⁴') + 4);
    return std::nullopt;
}

bool isPowerDigit(QChar c)
{
    return c.unicode() >= kPowerDigit && c.unicode() < kPowerDigit + 10;
}

// Words and signs that are more than the angle box reads, matched before single characters so
// that the long mark in 「ルート」 is not taken for a minus.
struct Word
{
    const char16_t *text;
    Token token;
};

constexpr Word kWords[] = {
    {u"ルート", Token::Root}, {u"るーと", Token::Root}, {u"√", Token::Root},
    {u"sqrt", Token::Root},   {u"root", Token::Root},   {u"分の", Token::Over},
    {u"(", Token::Open},      {u"[", Token::Open},      {u")", Token::Close},
    {u"]", Token::Close},     {u"×", Token::Times},     {u"*", Token::Times},
    {u"・", Token::Times},    {u"÷", Token::Divide},    {u"⁄", Token::Divide},
};

// An undefined tangent, written alone.
constexpr const char16_t *kUndefinedWords[] = {
    u"なし", u"ナシ", u"無し", u"定義されない", u"定義されません", u"定義なし",
    u"存在しない", u"存在しません", u"×", u"××", u"✕", u"✗", u"none", u"undefined",
};

// One character (or surrogate pair) from `at`, and how long it is.
QStringView characterAt(QStringView text, qsizetype at)
{
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return text.mid(at, 2);
    return text.mid(at, 1);
}

// The text in NFKC (half-width katakana become full-width, full-width brackets ASCII), lower
// case, with what the angle box drops (blanks, invisible format characters) dropped.
QString prepared(QStringView text)
{
    QString marked = text.toString();
    for (QChar &c : marked) {
        if (const std::optional<char16_t> mark = powerMark(c))
            c = QChar(*mark);
        else if (c.unicode() >= kPowerDigit && c.unicode() <= kPowerPlus)
            c = QChar::ReplacementCharacter; // typed as itself: an unknown character
    }
    const QString folded = marked.normalized(QString::NormalizationForm_KC).toLower();
    QString kept;
    for (qsizetype i = 0; i < folded.size();) {
        const QStringView one = characterAt(folded, i);
        // A character the angle box drops is one whose normalised form is empty.
        if (!NumberText::normalised(one).empty())
            kept += one;
        i += one.size();
    }
    return kept;
}

std::optional<QList<Lexeme>> lexemes(const QString &text)
{
    QList<Lexeme> result;
    QString digits;
    const auto endNumber = [&] {
        if (!digits.isEmpty())
            result.append({Token::Number, digits});
        digits.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        const Word *word = nullptr;
        for (const Word &each : kWords) {
            if (QStringView(text).mid(i).startsWith(QStringView(each.text))) {
                word = &each;
                break;
            }
        }
        if (word) {
            endNumber();
            result.append({word->token, QString()});
            i += QStringView(word->text).size();
            continue;
        }
        if (text[i] == kPowerMinus || text[i] == kPowerPlus || isPowerDigit(text[i])) {
            // A sign, then at most two digits.
            endNumber();
            const bool negative = text[i] == kPowerMinus;
            if (text[i] == kPowerMinus || text[i] == kPowerPlus)
                ++i;
            int exponent = 0;
            int digits = 0;
            for (; i < text.size() && isPowerDigit(text[i]); ++i, ++digits)
                exponent = exponent * 10 + (text[i].unicode() - kPowerDigit);
            if (digits == 0 || digits > 2)
                return std::nullopt;
            result.append({Token::Power, QString(), negative ? -exponent : exponent});
            continue;
        }
        const QStringView one = characterAt(text, i);
        i += one.size();
        const std::string ascii = NumberText::normalised(one);
        if (ascii.size() != 1)
            return std::nullopt;
        const char c = ascii[0];
        if ((c >= '0' && c <= '9') || c == '.') {
            digits += QLatin1Char(c);
            continue;
        }
        endNumber();
        switch (c) {
        case '+': result.append({Token::Plus, QString()}); break;
        case '-': result.append({Token::Minus, QString()}); break;
        case '/': result.append({Token::Divide, QString()}); break;
        default: return std::nullopt;
        }
    }
    endNumber();
    return result;
}

// Juxtapose is a product written without a sign (「2√3」), which binds tighter than × and /.
enum class Op { Number, Root, Negate, Add, Subtract, Multiply, Juxtapose, Divide, Power };

struct Node
{
    Op op;
    QString number;
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
    double value = 0.0;
    int exponent = 0; // for Power
};

using NodePtr = std::unique_ptr<Node>;

// Every node is kept finite: a division by zero, an overflow or the root of a negative number
// refuses the whole text, so that no later step can turn an infinity back into a number.
NodePtr make(Op op, NodePtr left, NodePtr right = nullptr, int exponent = 0)
{
    auto node = std::make_unique<Node>();
    node->op = op;
    node->exponent = exponent;
    const double a = left ? left->value : 0.0;
    const double b = right ? right->value : 0.0;
    switch (op) {
    case Op::Number: break;
    case Op::Root: node->value = a < 0 ? NAN : std::sqrt(a); break;
    case Op::Negate: node->value = -a; break;
    case Op::Add: node->value = a + b; break;
    case Op::Subtract: node->value = a - b; break;
    case Op::Multiply:
    case Op::Juxtapose: node->value = a * b; break;
    case Op::Divide: node->value = b == 0 ? NAN : a / b; break;
    // 0⁰ and 0 to a negative power are no number.
    case Op::Power: node->value = a == 0 && exponent <= 0 ? NAN : std::pow(a, exponent); break;
    }
    node->left = std::move(left);
    node->right = std::move(right);
    if (!std::isfinite(node->value))
        return nullptr;
    return node;
}

class Parser
{
public:
    explicit Parser(const QList<Lexeme> &lexemes) : m_lexemes(lexemes) {}

    NodePtr whole()
    {
        NodePtr result = expression();
        return result && m_at == m_lexemes.size() ? std::move(result) : nullptr;
    }

    bool decimal() const { return m_decimal; }

private:
    bool next(Token token) const
    {
        return m_at < m_lexemes.size() && m_lexemes[m_at].token == token;
    }

    bool take(Token token)
    {
        if (!next(token))
            return false;
        ++m_at;
        return true;
    }

    NodePtr expression()
    {
        const bool negative = take(Token::Minus);
        if (!negative)
            take(Token::Plus);
        NodePtr result = fraction();
        if (result && negative)
            result = make(Op::Negate, std::move(result));
        while (result) {
            if (take(Token::Plus))
                result = join(Op::Add, std::move(result), fraction());
            else if (take(Token::Minus))
                result = join(Op::Subtract, std::move(result), fraction());
            else
                break;
        }
        return result;
    }

    // 「A分のB」 is B over A.
    NodePtr fraction()
    {
        NodePtr result = product();
        if (result && take(Token::Over))
            result = join(Op::Divide, product(), std::move(result));
        return result;
    }

    NodePtr product()
    {
        NodePtr result = juxtaposed();
        while (result) {
            if (take(Token::Times))
                result = join(Op::Multiply, std::move(result), juxtaposed());
            else if (take(Token::Divide))
                result = join(Op::Divide, std::move(result), juxtaposed());
            else
                break;
        }
        return result;
    }

    // A number or bracket before a root or bracket multiplies it, before any × or /: a
    // textbook's 「1/2√3」 is 1/(2√3).
    NodePtr juxtaposed()
    {
        NodePtr result = factor();
        while (result && (next(Token::Root) || next(Token::Open)))
            result = join(Op::Juxtapose, std::move(result), factor());
        return result;
    }

    // A power binds to the number or bracket just before it: 「√3⁻¹」 is √(3⁻¹).
    NodePtr factor()
    {
        if (m_depth >= kMaxDepth)
            return nullptr;
        ++m_depth;
        NodePtr result;
        if (take(Token::Root)) {
            if (NodePtr inner = factor())
                result = make(Op::Root, std::move(inner));
        } else {
            result = primary();
            while (result && next(Token::Power)) {
                const int exponent = m_lexemes[m_at++].exponent;
                result = make(Op::Power, std::move(result), nullptr, exponent);
            }
        }
        --m_depth;
        return result;
    }

    NodePtr primary()
    {
        NodePtr result;
        if (next(Token::Number)) {
            const QString digits = m_lexemes[m_at++].number;
            const std::string ascii = digits.toStdString();
            const NumberText::Number number = NumberText::scan(ascii, 0);
            if (number.hasDigits && number.end == ascii.size()) {
                result = std::make_unique<Node>();
                result->op = Op::Number;
                result->number = digits;
                result->value = number.value;
                if (!std::isfinite(result->value))
                    result.reset();
                m_decimal = m_decimal || digits.contains(QLatin1Char('.'));
            }
        } else if (take(Token::Open)) {
            result = expression();
            if (!take(Token::Close))
                result.reset();
        }
        return result;
    }

    static NodePtr join(Op op, NodePtr left, NodePtr right)
    {
        if (!left || !right)
            return nullptr;
        return make(op, std::move(left), std::move(right));
    }

    const QList<Lexeme> &m_lexemes;
    qsizetype m_at = 0;
    int m_depth = 0;
    bool m_decimal = false;
};

int precedence(Op op)
{
    switch (op) {
    case Op::Add:
    case Op::Subtract:
    case Op::Negate:
        return 1;
    case Op::Multiply:
    case Op::Divide:
        return 2;
    case Op::Juxtapose:
        return 3;
    case Op::Number:
    case Op::Root:
    case Op::Power:
        return 4;
    }
    return 4;
}

QString superscript(int exponent)
{
    static constexpr char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString digits;
    for (int rest = std::abs(exponent); digits.isEmpty() || rest > 0; rest /= 10)
        digits.prepend(QChar(kDigits[rest % 10]));
    return exponent < 0 ? QStringLiteral("⁻") + digits : digits;
}

QString written(const Node &node);

QString bracketed(const Node &node, bool needed)
{
    return needed ? QLatin1Char('(') + written(node) + QLatin1Char(')') : written(node);
}

// The textbook's form, bracketed only where the order of operations needs it, so that reading
// it again builds the same tree.
QString written(const Node &node)
{
    const int own = precedence(node.op);
    switch (node.op) {
    case Op::Number:
        return node.number;
    case Op::Root:
        return QStringLiteral("√") + bracketed(*node.left, precedence(node.left->op) < 4);
    case Op::Power:
        return bracketed(*node.left, node.left->op != Op::Number) + superscript(node.exponent);
    case Op::Negate:
        return QStringLiteral("−") + bracketed(*node.left, precedence(node.left->op) < 2);
    case Op::Add:
    case Op::Subtract:
        return written(*node.left) + (node.op == Op::Add ? QStringLiteral("+") : QStringLiteral("−"))
               + bracketed(*node.right, precedence(node.right->op) <= own);
    case Op::Multiply:
    case Op::Divide:
        return bracketed(*node.left, precedence(node.left->op) < own)
               + (node.op == Op::Multiply ? QStringLiteral("×") : QStringLiteral("/"))
               + bracketed(*node.right, precedence(node.right->op) <= own);
    case Op::Juxtapose: {
        // What follows must start with a root or a bracket to be read as a factor of this.
        const Node &right = *node.right;
        const bool bare = right.op == Op::Root
                          || (right.op == Op::Power && right.left->op != Op::Number);
        return bracketed(*node.left, precedence(node.left->op) < own) + bracketed(right, !bare);
    }
    }
    return QString();
}

// The value of a text without a decimal point, exactly; nothing where it has no such value
// or it is out of reach (see ExactNumber).
std::optional<ExactNumber> exactValue(const Node &node)
{
    if (node.op == Op::Number) {
        bool ok = false;
        const qint64 whole = node.number.toLongLong(&ok);
        return ok ? std::optional(ExactNumber::whole(whole)) : std::nullopt;
    }
    const std::optional<ExactNumber> left = exactValue(*node.left);
    if (!left)
        return std::nullopt;
    switch (node.op) {
    case Op::Root: return left->squareRoot();
    case Op::Negate: return left->negated();
    case Op::Power: return left->power(node.exponent);
    default: break;
    }
    const std::optional<ExactNumber> right = exactValue(*node.right);
    if (!right)
        return std::nullopt;
    switch (node.op) {
    case Op::Add: return left->plus(*right);
    case Op::Subtract: return left->minus(*right);
    case Op::Multiply:
    case Op::Juxtapose: return left->times(*right);
    case Op::Divide: return left->dividedBy(*right);
    default: return std::nullopt;
    }
}

} // namespace

QString undefinedWritten()
{
    //: The undefined tangent written as an answer: practice's right answer, the worksheet
    //: key's box; the reader of answers takes "none" and "undefined" too.
    return QCoreApplication::translate("AnswerText", "なし");
}

std::optional<Reading> read(QStringView text)
{
    if (text.size() > kMaxLength)
        return std::nullopt;
    const QString plain = prepared(text);
    for (const char16_t *word : kUndefinedWords) {
        if (plain == QStringView(word))
            return Reading{Reading::Kind::Undefined, 0.0, false, undefinedWritten(), std::nullopt};
    }
    const std::optional<QList<Lexeme>> tokens = lexemes(plain);
    if (!tokens || tokens->isEmpty())
        return std::nullopt;
    Parser parser(*tokens);
    const NodePtr tree = parser.whole();
    if (!tree)
        return std::nullopt;
    std::optional<ExactNumber> exact;
    if (!parser.decimal()) {
        exact = exactValue(*tree);
        if (!exact)
            return std::nullopt;
    }
    // No negative zero: "−0" is 0.
    const double value = tree->value == 0.0 ? 0.0 : tree->value;
    return Reading{Reading::Kind::Value, value, parser.decimal(), written(*tree), exact};
}

} // namespace AnswerText
