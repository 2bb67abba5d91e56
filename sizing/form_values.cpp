#include "sizing/form_values.h"

namespace sizing {

std::optional<FormValues> form_values(UnitSystem unit, const std::optional<double>& D,
                                      const Quantities& q) {
    if (!D || !q.Q || !q.v || !q.pressure_drop || !q.rho || !q.Re || !q.f) {
        return std::nullopt;
    }
    if (unit == UnitSystem::Metric) {
        return FormValues{*D * factor::kMetricToSi,
                          *q.Q * factor::kMetricToSi,
                          *q.v,
                          *q.pressure_drop,
                          *q.rho,
                          *q.Re,
                          *q.f};
    }
    return FormValues{*D * factor::kMetricToSi / factor::kInchInMm,
                      *q.Q * factor::kMetricToSi * factor::kLpsInCfm,
                      *q.v * factor::kMpsInFpm,
                      *q.pressure_drop * factor::kPaPerMInInwcPer100ft,
                      *q.rho * factor::kKgm3InLbft3,
                      *q.Re,
                      *q.f};
}

}  // namespace sizing
