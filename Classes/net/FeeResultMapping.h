#pragma once

class Ans_S_ZJH_SERVER_PUBLIC;
class Ans_S_ZJH_SERVER_FEE;

// A payment credit arrives as the generic public answer; the payment logic works from the fee
// form it maps to.
class FeeResultMapping {
public:
    static constexpr unsigned kFeeResultType = 26;

    // Fills `fee` from a public answer of type 26 and returns true; any other type returns false
    // and leaves `fee` alone. The credited amount is taken for coins (kind 0) and ingots (kind 1);
    // for any other kind it stays unset and the kind is logged.
    static bool toFee(const Ans_S_ZJH_SERVER_PUBLIC& result, Ans_S_ZJH_SERVER_FEE& fee);
};
