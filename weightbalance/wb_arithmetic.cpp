#include "weightbalance/wb_arithmetic.h"

#include "core/appstate.h"

#include <algorithm>
#include <cmath>

namespace {

// One band of a fuel-moment table: q·x² + a·x + c below the upper limit `upTo` (lb).
struct Band {
    double upTo;
    double q, a, c;
};

// Flight-manual fuel-moment table at 6.3 lb/gal, 20-gallon bands (10-gallon bands at
// 180-190, 330-340 and 340-350 gal); the last band has no upper limit.
constexpr Band table63[] = {
    {126, 0, 1.82539682539683, 0},
    {252, 0, 1.85714285714286, -4},
    {378, 0, 1.86507936507938, -6.167},
    {504, 0, 2.00793650793651, -60.167},
    {630, 0.000251952632890825, 1.74603174604787, 8},
    {756, 0, 2.02380952380952, -67.167},
    {882, 0.000251952632877437, 1.63492063496586, 83},
    {1008, -0.000503905265810211, 2.9523809523813, -491},
    {1134, 0, 1.97619047619059, -18.833},
    {1197, 0, 1.96825396825397, -10},
    {1323, 0.00100781053162008, -0.476190476190534, 1472},
    {1449, 0.000251952632904487, 1.31746031746178, 422},
    {1575, -0.00037792894935807, 3.10317460317626, -843},
    {1701, 0, 1.98412698412698, -18},
    {1827, 0.00062988158226274, -0.198412698413424, 1872},
    {1953, 0, 2.03968253968254, -114.667},
    {2079, 0.000377928949356651, 0.500000000003507, 1451},
    {2142, 0, 2.01587301587302, -67},
    {2205, 0, 2.07936507936508, -203},
    {2331, 0, 2.07142857142904, -185.667},
    {2457, -0.000377928949360038, 3.9444444444565, -2498},
    {2583, 0.0003779289493572, 0.277777777779394, 1948},
    {2709, 0, 2.17460317460317, -430},
    {2835, 0, 2.18253968253968, -451.667},
    {2961, -0.00050390526701755, 5.09523810223783, -4659},
    {3087, 0.000251952631520221, 0.714285722661879, 1686},
    {3213, 0.000251952631341441, 0.603174613026052, 2029},
    {3339, -0.000251952632906478, 3.76190476191436, -2918},
};
constexpr Band last63{0, 0, 2.41622574956049, -1233.778};

// The same table at 7.1 lb/gal. The flight manual gives no line for the first 20 gallons
// (below 142 lb); as in the 6.3 table, a pure proportion runs from zero moment at zero fuel
// to the 20-40 gallon line at 142 lb (260 there), so no fuel adds no moment.
constexpr Band table71[] = {
    {142, 0, (1.84507042253521 * 142 - 2) / 142, 0},
    {284, 0, 1.84507042253521, -2},
    {426, 0, 1.86619718309859, -7.833},
    {568, 0, 2.00704225352113, -68.167},
    {710, 0, 2.04225352112676, -88},
    {852, 0, 2.02112676056338, -73.167},
    {994, 0.000198373338641101, 1.67605633799529, 77},
    {1136, -0.000396746677360939, 2.84507042277891, -497},
    {1278, 0, 1.97887323943662, -24.833},
    // 1278-1300 lb, 1300 included (see below), then 1300-1420 lb
    {1300, 0, 1.97183098591549, -16},
    {1420, 0, 2, -54},
    {1562, -0.000793493354609698, 4.42253521161532, -1894},
    {1704, -0.00069430668505353, 4.27464788690595, -1905},
    {1846, 0.000297560007912063, 0.908450704306542, 951},
    {1988, 0, 1.98591549295775, -24},
    {2130, -0.000198373339501313, 2.85915493319361, -976},
    {2272, -0.000495933347715415, 4.21830986424945, -2521},
    {2414, -0.000198373339410287, 2.95774648256163, -1193},
    {2485, 0, 2.07042253521127, -207},
    {2627, 0.000297560008528488, 0.556338025134537, 1718},
    {2769, 0, 2.13380281690215, -372.333},
    {2911, 0.000495933344651254, -0.640845059590213, 3508},
    {3053, 0, 2.1830985915493, -510},
    {3195, 0.000297560007569009, 0.316901410736999, 2414},
    {3337, -0.000396746678430478, 4.77464789505791, -4741},
    {3479, 0.000198373339580267, 0.887323937139212, 1604},
    {3621, 0.000396746677359143, -0.633802817700617, 4495},
    {3763, -0.000396746675557752, 5.04225350865647, -5654},
};
constexpr Band last71{0, 0, 2.42566510172091, -1425.778};
constexpr double split71 = 1300;  // the one band limit that belongs to the band below

double evaluate(const Band& b, double x) { return b.q * x * x + b.a * x + b.c; }

template <std::size_t N>
double readTable(const Band (&table)[N], const Band& last, double x, double inclusiveLimit)
{
    // The first band whose upper limit lies above x applies: a band includes its lower
    // limit and excludes its upper one, except the inclusive limit given.
    for (const Band& b : table)
        if (x < b.upTo || (x == inclusiveLimit && b.upTo == inclusiveLimit)) return evaluate(b, x);
    return evaluate(last, x);
}

}  // namespace

double FwdCGlimit(double weight)
{
    if (weight < EnvelopeSlopeStartWeight) return EnvelopeFwdLimit;
    return 0.0025 * weight + 161.9;
}

double AftCGlimit(double /*weight*/) { return EnvelopeAftLimit; }

double FuelMomentAt63(double x) { return readTable(table63, last63, x, -1); }
double FuelMomentAt71(double x) { return readTable(table71, last71, x, split71); }

double FuelMoment1(double fuelWeight, double fuelDensity)
{
    // Without a density there is no volume; no fuel then adds no moment.
    const double gallons = fuelDensity > 0 ? fuelWeight / fuelDensity : 0;
    const double m63 = FuelMomentAt63(gallons * 6.3);
    const double m71 = FuelMomentAt71(gallons * 7.1);
    return m71 - (m71 - m63) * (7.1 - fuelDensity) / 0.8;
}


namespace wb {

void StoreFigures(AppState& s, const Figures& f)
{
    auto put = [](const StateFigures& st, double& weight, double& cg, double& fwd, double& aft) {
        weight = st.weight;
        cg = st.cg;
        fwd = st.fwdLimit;
        aft = st.aftLimit;
    };
    put(f.zeroFuel, s.WBZFWeight, s.WBZFCG, s.WBZFFwdLimit, s.WBZFAftLimit);
    put(f.ramp, s.WBRampWeight, s.WBRampCG, s.WBRampFwdLimit, s.WBRampAftLimit);
    put(f.takeoff, s.WBTOWeight, s.WBTOCG, s.WBTOFwdLimit, s.WBTOAftLimit);
    put(f.landing, s.WBLandWeight, s.WBLandCG, s.WBLandFwdLimit, s.WBLandAftLimit);
}

}  // namespace wb

std::optional<wb::Figures> CalculateWB1(const AppState& s)
{
    const int seats = std::min<int>(s.NumSeats, static_cast<int>(s.SeatWeight.size()) - 1);
    const int baggs = std::min<int>(s.NumBaggs, static_cast<int>(s.BaggWeight.size()) - 1);
    double wzf = s.BOW;
    double mzf = s.BOW * s.BOWarm;
    for (int i = 1; i <= seats; ++i) {
        wzf += s.SeatWeight[i];
        mzf += s.SeatArm[i] * s.SeatWeight[i];
    }
    for (int j = 1; j <= baggs; ++j) {
        wzf += s.BaggWeight[j];
        mzf += s.BaggArm[j] * s.BaggWeight[j];
    }
    // No CG exists without weight; a division by it would give no number at all.
    if (!(wzf > 0)) return std::nullopt;

    auto state = [&](double fuel) {
        const double w = wzf + fuel;
        const double m = mzf + 100 * FuelMoment1(fuel, s.FuelDensity);
        return wb::StateFigures{w, m / w, FwdCGlimit(w), AftCGlimit(w)};
    };
    const double ramp = s.WBFuel;
    wb::Figures f;
    f.zeroFuel = {wzf, mzf / wzf, FwdCGlimit(wzf), AftCGlimit(wzf)};
    f.ramp = state(ramp);
    f.takeoff = state(ramp - s.WBFuelBurned[1]);
    f.landing = state(ramp - s.WBFuelBurned[1] - s.WBFuelBurned[2]);
    // Arms and weights whose moments overflow the range of a double give no CG either (an arm
    // of 1e308 against one of -1e308 gives no number at all): nothing is shown or checked
    // against the limits as if it were one.
    for (const wb::StateFigures* st : {&f.zeroFuel, &f.ramp, &f.takeoff, &f.landing})
        for (double v : {st->weight, st->cg, st->fwdLimit, st->aftLimit})
            if (!std::isfinite(v)) return std::nullopt;
    return f;
}
