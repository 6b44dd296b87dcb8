// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/StoreEffect.h"

#include <cmath>

StoreEffect StoreEffect::sentBy(const MemoryDataSet &r)
{
    StoreEffect e;
    if (sendsFrequency(r.frequencyA()))
        e.aHz = hertz(r.frequencyA());
    if (sendsFrequency(r.frequencyB()))
        e.bHz = hertz(r.frequencyB());
    if (sendsMode(r.modeA()))
        e.modeA = r.modeA();
    if (sendsMode(r.modeB()))
        e.modeB = r.modeB();
    // Split off goes with any record that sets something: a radio left in
    // split would transmit on a VFO B the record never had. Split on needs
    // a VFO B mode to go with it.
    if (r.modeB() >= 0 || (!r.split() && (r.modeA() >= 0 || r.frequencyA() > 1.0))) {
        e.compareSplit = true;
        e.split = r.split();
    }
    return e;
}

StoreEffect StoreEffect::of(const MemoryDataSet &record)
{
    if (record.isStorable())
        return sentBy(record);
    StoreEffect e;
    e.empty = true;
    return e;
}

bool StoreEffect::heldBy(const MemoryDataSet &radio) const
{
    // "NOT SET" reads back as no frequency and no mode.
    if (empty)
        return !radio.isStorable();
    if (aHz >= 0 && hertz(radio.frequencyA()) != aHz)
        return false;
    if (bHz >= 0 && hertz(radio.frequencyB()) != bHz)
        return false;
    if (modeA >= 0 && radio.modeA() != modeA)
        return false;
    if (modeB >= 0 && !(isDataMode(modeB) ? isDataMode(radio.modeB()) : radio.modeB() == modeB))
        return false;
    if (compareSplit && radio.split() != split)
        return false;
    return true;
}

bool StoreEffect::sendsFrequency(double kHz)
{
    if (!(kHz > 1.0))
        return false;
    const double hz = kHz * 1000.0;
    return std::isfinite(hz) && std::nearbyint(hz) < 9.2233720368547758e18;
}

bool StoreEffect::sendsMode(qint64 modeIndex)
{
    return modeIndex >= 0 && modeIndex <= 8;
}

qint64 StoreEffect::hertz(double kHz)
{
    // Rounded as a command's digits are (half to even, DigitFormatter), so
    // that 7000.0005 kHz is expected back as the 7000000 Hz sent.
    return qint64(std::nearbyint(kHz * 1000.0));
}

bool StoreEffect::isDataMode(qint64 modeIndex)
{
    return modeIndex >= 3 && modeIndex <= 6;
}
