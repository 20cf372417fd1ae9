#include "gf2_poly.h"
#include "picture/jump.h"

namespace picture {

namespace {

// Checked by re-deriving it (DeriveMt19937CharPoly) in the tests.
constexpr int kCharPoly[] = {
    19937, 19314, 19087, 18860, 18691, 18633, 18406, 18237, 18179, 18068, 17952, 17841, 17783,
    17725, 17498, 17445, 17329, 17271, 17160, 17044, 16933, 16875, 16822, 16817, 16595, 16590,
    16537, 16421, 16368, 16363, 16252, 16141, 16136, 16025, 15967, 15909, 15682, 15629, 15576,
    15513, 15455, 15349, 15344, 15228, 15117, 15059, 15006, 15001, 14953, 14779, 14774, 14721,
    14605, 14552, 14547, 14436, 14325, 14320, 14209, 14151, 14093, 13866, 13813, 13760, 13697,
    13639, 13533, 13528, 13412, 13301, 13243, 13190, 13185, 13137, 12963, 12958, 12905, 12789,
    12736, 12731, 12673, 12620, 12509, 12504, 12393, 12335, 12277, 11997, 11944, 11881, 11838,
    11717, 11712, 11611, 11485, 11384, 11374, 11321, 11215, 11157, 11147, 11089, 10920, 10761,
    10693, 10128, 9969,  9901,  9505,  8206,  7979,  7752,  7583,  7525,  7477,  7129,  6569,
    6337,  5661,  4753,  4362,  4135,  3908,  3681,  3454,  3227,  3000,  2773,  2493,  1870,
    1643,  1585,  1416,  1189,  0};

} // namespace

std::span<const int> Mt19937CharPoly() noexcept {
    return kCharPoly;
}

std::vector<int> DeriveMt19937CharPoly() {
    // Any one output bit is a linear function of the state; as the polynomial is irreducible,
    // the bit sequence of a nonzero state has it as its minimal polynomial.
    constexpr int kDegree = 19937;
    TRandom rng;
    std::vector<std::uint8_t> bits(2 * kDegree);
    for (auto& bit : bits)
        bit = static_cast<std::uint8_t>(rng.Next() & 1u);
    return gf2::MinimalPolynomial(bits);
}

} // namespace picture
