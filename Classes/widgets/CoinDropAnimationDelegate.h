#pragma once

// The owner of a coin shower, told once when the shower ends.
class CoinDropAnimationDelegate {
public:
    virtual ~CoinDropAnimationDelegate() = default;
    virtual void coinDropAnimationCallBack(int tag) = 0;
};
