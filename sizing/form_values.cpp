#include "sizing/form_values.h"

namespace sizing {

std::optional<FormValues> form_values(UnitSystem unit, const std::optional<double>& D,
                                      const Quantities& q) {
    if (!D || !q.Q || !q.v || !q.pressure_drop || !q.rho || !q.Re || !q.f) {
        return std::nullopt;
    }
    if (unit == UnitSystem::Metric) {
        return FormValues{*D * factor::metric_to_si,
                          *q.Q * factor::metric_to_si,
                          *q.v,
                          *q.pressure_drop,
                          *q.rho,
                          *q.Re,
                          *q.f};
    }
    return FormValues{*D * factor::metric_to_si / factor::inch_in_mm,
                      *q.Q * factor::metric_to_si * factor::lps_in_cfm,
                      *q.v * factor::mps_in_fpm,
                      *q.pressure_drop * factor::pa_per_m_in_inwc_per_100ft,
                      *q.rho * factor::kgm3_in_lbft3,
                      *q.Re,
                      *q.f};
}

}  // namespace sizing
