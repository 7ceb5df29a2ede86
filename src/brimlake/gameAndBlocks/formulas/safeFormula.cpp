#include "brimlake/gameAndBlocks/formulas/safeFormula.h"

#include <set>
#include <stdexcept>

#include "brimlake/gameAndBlocks/formulas/compileFormula.h"

namespace brimlake {
namespace {

// Levels of the interpreter's parser: the formula, each bracket, each sign or `not` and each right-hand side of an
// operator. A formula that runs without protection is written where its block stands, maybe deep inside loops, and the
// interpreter compiles no more than 200 levels in all. The reader's stack stays small too.
constexpr int deepestNesting = 40;

struct Unsafe : std::exception {};

// A word of the formula's Lua text, as the interpreter reads it.
struct Piece {
    // A name is an operator, a bracket or a logic word. A text, a function, an array or anything else is other.
    enum class Kind { name, numeral, variable, other };

    Kind kind;
    std::string_view name;
    const FormulaToken* variable = nullptr;
};

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// Digits with at most one point, then perhaps an exponent: what the texts of number tokens can make.
bool isNumeral(std::string_view text) {
    std::size_t at = 0;
    const auto skipDigits = [&] {
        const std::size_t first = at;
        while (at < text.size() && isDigit(text[at])) ++at;
        return at > first;
    };
    bool hasDigits = skipDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        hasDigits = skipDigits() || hasDigits;
    }
    if (!hasDigits) return false;
    if (at < text.size() && text[at] == 'e') {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!skipDigits()) return false;
    }
    return at == text.size();
}

// Neighbouring number tokens are written as one text. A sign in it that does not follow the e of an exponent ends a
// numeral, and a minus is then an operator like any other: `not 1 -5` is `(not 1) - 5`. Whatever the interpreter would
// not read as numerals and minus signs (two points, a lone point, an infinity) is unsafe.
void addNumerals(std::string_view text, std::vector<Piece>& pieces) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '-') {
            pieces.push_back({Piece::Kind::name, "-"});
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        while (end < text.size() && !((text[end] == '-' || text[end] == '+') && text[end - 1] != 'e')) ++end;
        if (!isNumeral(text.substr(at, end - at))) throw Unsafe();
        pieces.push_back({Piece::Kind::numeral});
        at = end;
    }
}

Piece pieceOf(const FormulaToken& token) {
    const bool isVariable = token.kind == "globalVariable" || token.kind == "localVariable";
    if (isVariable && token.value.id()) return {Piece::Kind::variable, {}, &token};
    if (isVariable || token.kind == "text" || !token.value.text()) return {Piece::Kind::other};
    return {Piece::Kind::name, *token.value.text()};
}

std::vector<Piece> piecesOf(const Formula& formula) {
    std::vector<Piece> pieces;
    pieces.reserve(formula.size());
    for (auto token = formula.begin(); token != formula.end();) {
        if (token->kind != "number") {
            pieces.push_back(pieceOf(*token++));
            continue;
        }
        std::string numerals;
        for (; token != formula.end() && token->kind == "number"; ++token) numerals += numeralText(*token);
        addNumerals(numerals, pieces);
    }
    return pieces;
}

// What a part of the formula can give, once every variable holds a number.
enum class Kind { number, truth, either };

Kind unite(Kind a, Kind b) {
    return a == b ? a : Kind::either;
}

// Reads the pieces by the interpreter's own precedence: or, and, comparisons, + and -, × and ÷, then not and minus.
class Reader {
public:
    explicit Reader(const Formula& formula) : pieces_(piecesOf(formula)) {}

    SafeFormula read() {
        const Kind kind = deeper(&Reader::either);
        if (at_ != pieces_.size()) throw Unsafe();
        std::vector<Formula> variables;
        for (const auto& [variableKind, id] : variables_) variables.push_back({FormulaToken{variableKind, Value(id)}});
        return {std::move(variables), kind == Kind::number};
    }

private:
    bool take(std::string_view wanted) {
        if (at_ == pieces_.size() || pieces_[at_].kind != Piece::Kind::name || pieces_[at_].name != wanted) {
            return false;
        }
        ++at_;
        return true;
    }

    // Reading stops at the first fault, so the depth need not be restored on the way out.
    Kind deeper(Kind (Reader::*read)()) {
        if (++depth_ > deepestNesting) throw Unsafe();
        const Kind kind = (this->*read)();
        --depth_;
        return kind;
    }

    // Arithmetic and ordering fail on a truth.
    static Kind number(Kind kind) {
        if (kind != Kind::number) throw Unsafe();
        return kind;
    }

    Kind either() {
        Kind kind = both();
        while (take("or")) kind = unite(kind, deeper(&Reader::both));
        return kind;
    }

    Kind both() {
        Kind kind = comparison();
        while (take("and")) kind = unite(kind, deeper(&Reader::comparison));
        return kind;
    }

    Kind comparison() {
        Kind kind = sum();
        while (true) {
            if (take("=") || take("≠")) {
                deeper(&Reader::sum);
            } else if (take("<") || take(">") || take("≤") || take("≥")) {
                number(kind);
                number(deeper(&Reader::sum));
            } else {
                return kind;
            }
            kind = Kind::truth;
        }
    }

    Kind sum() {
        Kind kind = product();
        while (take("+") || take("-")) {
            number(kind);
            kind = number(deeper(&Reader::product));
        }
        return kind;
    }

    Kind product() {
        Kind kind = unary();
        while (take("×") || take("÷")) {
            number(kind);
            kind = number(deeper(&Reader::unary));
        }
        return kind;
    }

    Kind unary() {
        if (take("not")) {
            deeper(&Reader::unary);
            return Kind::truth;
        }
        if (take("-")) return number(deeper(&Reader::unary));
        return primary();
    }

    Kind primary() {
        if (take("true") || take("false")) return Kind::truth;
        if (take("(")) {
            const Kind kind = deeper(&Reader::either);
            if (!take(")")) throw Unsafe();
            return kind;
        }
        if (at_ == pieces_.size()) throw Unsafe();
        const Piece& piece = pieces_[at_++];
        if (piece.kind == Piece::Kind::variable) variables_.emplace(piece.variable->kind, *piece.variable->value.id());
        if (piece.kind != Piece::Kind::variable && piece.kind != Piece::Kind::numeral) throw Unsafe();
        return Kind::number;
    }

    std::vector<Piece> pieces_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::set<std::pair<std::string, Id>> variables_;
};

}  // namespace

std::optional<SafeFormula> safeFormula(const Formula& formula) {
    try {
        return Reader(formula).read();
    } catch (const Unsafe&) {
        return std::nullopt;
    }
}

}  // namespace brimlake
