/*
 * Reads ids and block parameters out of loosely typed data, answering with nothing or an empty
 * form where the data does not fit.
 */
#include "brimlake/modules/records.h"

#include <cmath>

namespace brimlake {

namespace {

template <typename Form>
const Form& parameterAs(const std::vector<Parameter>& params, std::size_t index) {
    // Static, so that the returned reference outlives the call.
    static const Form empty;
    const Form* form = index < params.size() ? std::get_if<Form>(&params[index]) : nullptr;
    return form ? *form : empty;
}

}  // namespace

std::optional<Id> Value::id() const {
    constexpr double largestExact = 0x1p53;
    const double* value = number();
    // Rejects 2.5, -1 and NaN, which is unequal even to itself. Beyond 2 to the 53rd a double
    // cannot hold every whole number.
    if (!value || *value < 0 || *value > largestExact || std::trunc(*value) != *value) return {};
    return static_cast<Id>(*value);
}

const Formula& BlockRecord::formula(std::size_t index) const {
    return parameterAs<Formula>(params, index);
}

const Selector& BlockRecord::selector(std::size_t index) const {
    return parameterAs<Selector>(params, index);
}

}  // namespace brimlake
