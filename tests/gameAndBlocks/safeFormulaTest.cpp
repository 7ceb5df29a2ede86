#include <gmock/gmock.h>

#include <fmt/format.h>

#include <limits>

#include "brimlake/gameAndBlocks/formulas/safeFormula.h"
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"
#include "brimlake/gameAndBlocks/lua/luaState.h"
#include "brimlake/settings/settings.h"
#include "robustness/dice.h"
#include "support/appTest.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

// Formulas as the keyboard and the palettes write them: digits and points, whole numbers (a block's default, a
// position) side by side with them, operators, logic words and variables. Most are expressions, but a slip of the
// finger puts a token in, leaves one out or changes one, now and then for a token that no safe formula holds.
class KeyboardFormulas {
public:
    explicit KeyboardFormulas(unsigned seed) : dice_(seed) {}

    Formula next() {
        Formula formula = expression(4);
        for (std::size_t slips = dice_.below(4); slips > 0 && !formula.empty(); --slips) slip(formula);
        return formula;
    }

private:
    Formula expression(int depth) {
        switch (depth == 0 ? dice_.below(3) : dice_.below(9)) {
            case 0: return numbers();
            case 1: return dice_.among(variables);
            case 2: return fn(dice_.oneIn(2) ? "true" : "false");
            case 3: return fn("not") + expression(depth - 1);
            case 4: return op("-") + expression(depth - 1);
            case 5: return op("(") + expression(depth - 1) + op(")");
            default: return expression(depth - 1) + dice_.among(operators) + expression(depth - 1);
        }
    }

    Formula numbers() {
        Formula run;
        for (std::size_t count = 1 + dice_.below(3); count > 0; --count) run = run + dice_.among(numerals);
        return run;
    }

    void slip(Formula& formula) {
        const std::size_t at = dice_.below(formula.size());
        const Formula& token = dice_.oneIn(4) ? dice_.among(strangers) : dice_.among(typed);
        switch (dice_.below(3)) {
            case 0: formula.insert(formula.begin() + at, token.front()); break;
            case 1: formula.erase(formula.begin() + at); break;
            default: formula[at] = token.front();
        }
    }

    static inline const Formula point{{"number", "."}};
    static inline const std::vector<Formula> numerals = {
        num(0),   num(1),    num(2),   num(5),    num(9),     point,     point,     num(-1),      num(-5),
        num(-10), num(-400), num(2.5), num(-0.5), num(1e308), num(1e-5), num(1e20), num(-123.25), num(-0.0),
    };
    static inline const std::vector<Formula> variables = {globalVariable(1), globalVariable(2), localVariable(1)};
    static inline const std::vector<Formula> operators = {
        op("+"), op("-"), op("×"), op("÷"), op("="),   fn("="),  fn("≠"),
        fn("<"), fn("≤"), fn(">"), fn("≥"), fn("and"), fn("or"),
    };
    static inline const std::vector<Formula> typed = {
        num(3), point, num(-10), op("("), op(")"), op("-"), op("+"), op("×"), fn("not"), fn("<"), globalVariable(2),
    };
    // Tokens that make a formula unsafe, and two that only a stranger's project holds: an infinity, and a number token
    // that holds a text, which is written as 0.
    static inline const Formula infinity = num(std::numeric_limits<double>::infinity()), textAsNumber{{"number", "7"}};
    static inline const std::vector<Formula> strangers = {
        text("7"), fn("sinus"), fn("pi"), fn(","), globalArray(1), fn("positionX"), infinity, textAsNumber,
    };

    Dice dice_;
};

// Runs the unprotected statements of a block and its guarded step over every pair of values of variables 1 and 2, with
// the object's variable 1 cycling through them too. The statements must never fail; wherever they run, they must leave
// what the step leaves; a formula read as a number must give one.
constexpr const char* harness = R"(
local values = {n = 13, 0, 1, -1, 0.5, 0 / 0, 1 / 0, -1 / 0, 1e308, '10', 'abc', true, {}, nil}
local function same(a, b) return a == b or (a ~= a and b ~= b) end
local function shown(...)
    local texts = {}
    for i = 1, select('#', ...) do texts[i] = type(select(i, ...)) == 'string' and ("'" .. select(i, ...) .. "'")
        or tostring(select(i, ...)) end
    return table.concat(texts, ', ')
end
function agree(unprotected, guarded, isNumber, isLocal)
    local target, taken = {}, 0
    for i = 1, values.n do
        for j = 1, values.n do
            local a, b, c = values[i], values[j], values[(i + j) % values.n + 1]
            var_1, var_2, target.var_1 = a, b, c
            local ok, tookIt = pcall(unprotected, target)
            if not ok then error('fails on ' .. shown(a, b, c) .. ': ' .. tookIt, 0) end
            if tookIt then
                taken = taken + 1
                local after = {var_1, var_2, target.var_1}
                var_1, var_2, target.var_1 = a, b, c
                local guardedOk = pcall(guarded, target)
                if not (guardedOk and same(after[1], var_1) and same(after[2], var_2) and same(after[3], target.var_1))
                then
                    error('differs on ' .. shown(a, b, c) .. ': ' .. shown(unpack(after)) .. ' against '
                        .. (guardedOk and shown(var_1, var_2, target.var_1) or 'a failure'), 0)
                end
                if isNumber and type(after[isLocal and 3 or 1]) ~= 'number' then
                    error('gives no number on ' .. shown(a, b, c), 0)
                end
            end
        end
    end
    check.took(taken)
end
)";

struct Translated {
    std::string unprotected;  // a function of `target` that answers whether it ran the block
    std::string guarded;
};

std::optional<Translated> translated(const BlockRecord& record, const ObjectContext& object) {
    const Code code = translateBlock({record, object});
    if (code.size() != 1 || !code.front().unprotected) return std::nullopt;
    const Fragment::Unprotected& fast = *code.front().unprotected;
    return Translated{fmt::format("function(target) if {} then {} return true end end", fast.test, fast.lua),
                      fmt::format("function(target) {} end", code.front().lua)};
}

bool holdsNeighboursWithANegative(const Formula& formula) {
    for (std::size_t i = 1; i < formula.size(); ++i) {
        const double* number = formula[i].value.number();
        if (formula[i - 1].kind == "number" && formula[i].kind == "number" && number && *number < 0) return true;
    }
    return false;
}

using SafeFormula = AppTest;

TEST_F(SafeFormula, WhatTheBlocksRunUnprotectedNeverFailsAndDoesWhatTheGuardedStepDoes) {
    constexpr int formulas = 20'000;
    LuaState lua({.liveBytes = 256 << 20, .shouldStop = [](double) { return false; }});
    std::size_t taken = 0;
    lua.library("check").function("took", [&](double count) { taken += static_cast<std::size_t>(count); });
    ASSERT_EQ(lua.run(harness, "harness"), std::nullopt);

    const ProjectContext project{.projectPath = app.idProject, .formulas = calculateGameFormulas()};
    const ObjectContext object{.project = project, .objectId = 2};
    KeyboardFormulas keyboard(20'260'105);
    const Selector targets[] = {pick("globalVariable", 1), pick("localVariable", 1)};
    int accepted = 0, acceptedNeighbours = 0;
    for (int i = 0; i < formulas; ++i) {
        const Formula formula = keyboard.next();
        const auto safe = safeFormula(formula);
        for (const char* type : {"setVariable", "editVariable"}) {
            const Selector& variable = targets[i % 2];
            const auto code = translated(block(type, {variable, formula}), object);
            if (!code) continue;
            ASSERT_TRUE(safe);
            ++accepted;
            if (holdsNeighboursWithANegative(formula)) ++acceptedNeighbours;
            const std::string call = fmt::format("agree({}, {}, {}, {})", code->unprotected, code->guarded,
                                                 safe->isNumber, variable.kind == "localVariable");
            ASSERT_EQ(lua.run(call, "formula"), std::nullopt) << type << " " << call;
        }
    }
    // Enough of them reach the unprotected statements, also with neighbouring numbers, for the test to mean something.
    EXPECT_GT(accepted, formulas / 8);
    EXPECT_GT(acceptedNeighbours, formulas / 100);
    EXPECT_GT(taken, accepted * 50u);
}

TEST_F(SafeFormula, AFormulaOfAnyDepthIsReadWithoutRunningOffTheStack) {
    const FormulaToken bracket{"(", "("}, no{"function", "not"}, minus{"-", "-"};
    const std::tuple<std::size_t, FormulaToken, bool> cases[] = {
        {30, bracket, true}, {30, no, true}, {30, minus, true}, {1'000'000, bracket, false}, {1'000'000, no, false},
    };
    for (const auto& [depth, opening, isSafe] : cases) {
        Formula formula;
        formula.reserve(2 * depth + 1);
        formula.insert(formula.end(), depth, opening);
        formula.push_back({"globalVariable", 1});
        if (opening == bracket) formula.insert(formula.end(), depth, {")", ")"});
        EXPECT_EQ(safeFormula(formula).has_value(), isSafe) << depth << " " << opening.kind;
    }
}

}  // namespace
}  // namespace brimlake
