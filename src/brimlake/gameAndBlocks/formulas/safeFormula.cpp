#include "brimlake/gameAndBlocks/formulas/safeFormula.h"

#include <cmath>
#include <set>
#include <stdexcept>

namespace brimlake {
namespace {

// What a part of the formula can give, once every variable holds a number.
enum class Kind { number, truth, either };

Kind unite(Kind a, Kind b) {
    return a == b ? a : Kind::either;
}

struct Unsafe : std::exception {};

// Reads the tokens by the interpreter's own precedence: or, and, comparisons, + and -, × and ÷, then not and minus.
class Reader {
public:
    explicit Reader(const Formula& formula) : tokens_(formula) {}

    SafeFormula read() {
        const Kind kind = either();
        if (at_ != tokens_.size()) throw Unsafe();
        std::vector<Formula> variables;
        for (const auto& [variableKind, id] : variables_) variables.push_back({FormulaToken{variableKind, Value(id)}});
        return {std::move(variables), kind == Kind::number};
    }

private:
    // An operator, bracket or logic word; empty for any other token.
    std::string_view name() const {
        if (at_ == tokens_.size()) return {};
        const FormulaToken& token = tokens_[at_];
        if (token.kind == "number" || token.kind == "text" || isVariable(token)) return {};
        return token.value.text() ? std::string_view(*token.value.text()) : std::string_view();
    }

    static bool isFiniteNumber(const FormulaToken& token) {
        const double* number = token.value.number();
        return token.kind == "number" && (!number || std::isfinite(*number));
    }

    static bool isVariable(const FormulaToken& token) {
        return token.kind == "globalVariable" || token.kind == "localVariable";
    }

    bool take(std::string_view wanted) {
        if (name() != wanted) return false;
        ++at_;
        return true;
    }

    // Arithmetic and ordering fail on a truth.
    static Kind number(Kind kind) {
        if (kind != Kind::number) throw Unsafe();
        return kind;
    }

    Kind either() {
        Kind kind = both();
        while (take("or")) kind = unite(kind, both());
        return kind;
    }

    Kind both() {
        Kind kind = comparison();
        while (take("and")) kind = unite(kind, comparison());
        return kind;
    }

    Kind comparison() {
        Kind kind = sum();
        while (true) {
            if (take("=") || take("≠")) {
                sum();
            } else if (take("<") || take(">") || take("≤") || take("≥")) {
                number(kind);
                number(sum());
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
            kind = number(product());
        }
        return kind;
    }

    Kind product() {
        Kind kind = unary();
        while (take("×") || take("÷")) {
            number(kind);
            kind = number(unary());
        }
        return kind;
    }

    Kind unary() {
        if (take("not")) {
            unary();
            return Kind::truth;
        }
        if (take("-")) return number(unary());
        return primary();
    }

    Kind primary() {
        if (take("true") || take("false")) return Kind::truth;
        if (take("(")) {
            const Kind kind = either();
            if (!take(")")) throw Unsafe();
            return kind;
        }
        if (at_ == tokens_.size()) throw Unsafe();
        const FormulaToken& token = tokens_[at_];
        if (isVariable(token) && token.value.id()) {
            variables_.emplace(token.kind, *token.value.id());
            ++at_;
            return Kind::number;
        }
        // Neighbouring number tokens make one numeral, or numerals joined by minus signs: a number either way. Only an
        // infinity or NaN would be written as a name, which reads as nothing.
        if (!isFiniteNumber(token)) throw Unsafe();
        while (at_ < tokens_.size() && isFiniteNumber(tokens_[at_])) ++at_;
        return Kind::number;
    }

    const Formula& tokens_;
    std::size_t at_ = 0;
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
