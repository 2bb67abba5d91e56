// One round-duct calculation in either unit system, with everything it computed kept for
// inspection. calculate_metric and calculate_ip return the box text of this procedure.
#pragma once

#include <optional>
#include <string>

#include "sizing/calculator.h"
#include "sizing/quantities.h"
#include "sizing/vocabulary.h"

namespace sizing {

inline constexpr std::string_view kSamePropertiesRefusal =
    "Please select two different properties\n";

struct Calculation {
    Quantities q;     // the quantities as the calculation left them
    std::string box;  // the results-box text
    // The first stage failure of the calculation, which the report's failure line cites as
    // the cause; empty when no stage failed.
    std::string first_failure;
};

// What the box of a calculation holds: always the text the results box shows, or, for a
// caller that takes the quantities instead, that text only when it is a failure line (the box
// of a complete calculation is then left empty, which spares writing the report).
enum class BoxText { Always, FailureOnly };

// Runs the stages in order: air properties, the equality refusal, the dispatch of the six pairs,
// the input stage, the solve stage and the report, each stage guarded on its own.
Calculation run_calculation(UnitSystem unit, const FormTexts& form, std::optional<double>& D,
                            BoxText box = BoxText::Always);

}  // namespace sizing
