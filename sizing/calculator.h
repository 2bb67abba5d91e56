// The two round-duct calculators.
#pragma once

#include <optional>
#include <string>

namespace sizing {

// The texts of the form that a calculation reads, in UTF-8.
struct FormTexts {
    std::string temperature, roughness;  // the temperature and roughness entries
    std::string property1, value1;       // property (1) selector label and its value entry
    std::string property2, value2;       // property (2) selector label and its value entry
};

// Returns the whole results-box text; updates the working diameter D (metres) as the stages go.
std::string calculate_metric(const FormTexts& form, std::optional<double>& D);
std::string calculate_ip(const FormTexts& form, std::optional<double>& D);

}  // namespace sizing
