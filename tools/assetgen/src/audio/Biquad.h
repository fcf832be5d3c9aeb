/*
 * Turns a frequency, a Q and a gain into five filter coefficients, then filters samples one at a
 * time with them. The static designs share the angle terms worked out in Shape and pass six raw
 * coefficients through normalised, which yields the stored form. An object remembers the last two
 * inputs and outputs, so one instance serves one continuous signal, fed in order.
 */
#pragma once

#include <cmath>

namespace assetgen {

// A second-order filter section (direct form I), with the common designs for speech shaping and
// the weighting filters of loudness measurement.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

    static Biquad highPass(double frequency, double q, int rate) {
        const Shape s(frequency, q, rate);
        return normalised((1 + s.cosw) / 2, -(1 + s.cosw), (1 + s.cosw) / 2, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha);
    }
    static Biquad lowPass(double frequency, double q, int rate) {
        const Shape s(frequency, q, rate);
        return normalised((1 - s.cosw) / 2, 1 - s.cosw, (1 - s.cosw) / 2, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha);
    }
    // A bell boost or cut of gainDb around the frequency.
    static Biquad peak(double frequency, double q, double gainDb, int rate) {
        const Shape s(frequency, q, rate);
        // The square root of the linear gain, because the centre gain is a * a: one factor from
        // the numerator, one from the denominator. 6 dB gives a of about 1.41 and a gain of about
        // 2.
        const double a = std::pow(10.0, gainDb / 40);
        return normalised(1 + s.alpha * a, -2 * s.cosw, 1 - s.alpha * a, 1 + s.alpha / a, -2 * s.cosw, 1 - s.alpha / a);
    }

    float process(float in) {
        const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = in;
        y2_ = y1_;
        y1_ = out;
        return static_cast<float>(out);
    }

private:
    struct Shape {
        double cosw, alpha;
        Shape(double frequency, double q, int rate) {
            const double w = 2 * M_PI * frequency / rate;
            cosw = std::cos(w);
            alpha = std::sin(w) / (2 * q);
        }
    };
    static Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
        // Scales the leading feedback coefficient to 1, which process takes for granted.
        return Biquad(b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0);
    }

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen
