/*
 * Evaluates curves through timed keys and converts them to and from scene values. Reading checks
 * the written keys, fills in missing slopes and only then builds the curve, whose constructor puts
 * the keys in time order. Evaluation rests on that order: it folds the time into the keys' range
 * by the wrap mode, finds the two keys around it and blends them with their slopes.
 */
#include "player/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace bl {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys, Wrap wrap) : keys_(std::move(keys)), wrap_(wrap) {
    // Stable, so keys that share a time keep their given order, which decides the values before
    // and after a jump.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1 || !std::isfinite(time)) return keys_.front().value;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float span = end - start;
    if (span <= 0) return keys_.front().value;

    float t = time;
    if (wrap_ == Wrap::Loop) {
        // fmod keeps the sign of its first argument, so times before the first key need one more
        // span: with keys from 0 to 1, -0.25 stays -0.25 and becomes 0.75.
        t = start + std::fmod(time - start, span);
        if (t < start) t += span;
    } else if (wrap_ == Wrap::PingPong) {
        // One round is there and back, twice the span: with keys from 0 to 1, 1.25 exceeds the
        // span and mirrors to 0.75.
        float u = std::fmod(time - start, 2 * span);
        if (u < 0) u += 2 * span;
        t = start + (u <= span ? u : 2 * span - u);
    }
    if (t <= start) return keys_.front().value;
    if (t >= end) return keys_.back().value;

    // The two returns above leave t strictly inside the range, so there is a key on either side.
    // Where keys share a time, t at that time starts from the last of them.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float x, const CurveKey& k) { return x < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // The slopes are per unit of time while s runs from 0 to 1, hence the factor dt. With flat
    // keys (0, 0) and (1, 1), t = 0.25 gives 0.15625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {

const char* wrapName(AnimationCurve::Wrap w) {
    switch (w) {
    case AnimationCurve::Wrap::Loop: return "loop";
    case AnimationCurve::Wrap::PingPong: return "pingpong";
    case AnimationCurve::Wrap::Clamp: break;
    }
    return "clamp";
}

// Slopes for keys written without them: the slope between the neighbours (one-sided at the ends,
// flat at the ends of a looping curve so that its rounds join smoothly).
void autoTangents(std::vector<CurveKey>& keys, const std::vector<bool>& given, bool looping) {
    // Keys [0, 0], [1, 2], [3, 2] get slopes 2, 2/3 and 0 when not looping; otherwise both ends
    // get 0.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (given[i]) continue;
        float slope = 0;
        bool end = i == 0 || i + 1 == keys.size();
        if (keys.size() >= 2 && !(end && looping)) {
            const CurveKey& a = keys[i == 0 ? 0 : i - 1];
            const CurveKey& b = keys[i + 1 == keys.size() ? i : i + 1];
            if (b.time > a.time) slope = (b.value - a.value) / (b.time - a.time);
        }
        keys[i].inTangent = keys[i].outTangent = slope;
    }
}

} // namespace

Value ValueTraits<AnimationCurve>::to(const AnimationCurve& c) {
    ValueList keys;
    for (const auto& k : c.keys()) keys.push_back(ValueList{k.time, k.value, k.inTangent, k.outTangent});
    return ValueMap{{"keys", std::move(keys)}, {"wrap", std::string(wrapName(c.wrap()))}};
}

// Returns an empty string on success, else the error text; `out` is changed only on success.
std::string ValueTraits<AnimationCurve>::from(const Value& v, AnimationCurve& out) {
    if (v.isString()) {
        if (v.asString() == "easeInOut") { out = AnimationCurve::easeInOut(); return {}; }
        if (v.asString() == "linear") { out = AnimationCurve::linear(); return {}; }
        return "unknown curve '" + v.asString() + "' (easeInOut, linear or a map of keys)";
    }
    if (!v.isMap()) return detail::expected("a curve name or {\"keys\": [...], \"wrap\": ...}", v);
    AnimationCurve::Wrap wrap = AnimationCurve::Wrap::Clamp;
    const Value* keysValue = nullptr;
    for (const auto& [name, member] : v.asMap()) {
        if (name == "keys") {
            keysValue = &member;
        } else if (name == "wrap") {
            const std::string& w = member.asString();
            if (w == "clamp") wrap = AnimationCurve::Wrap::Clamp;
            else if (w == "loop") wrap = AnimationCurve::Wrap::Loop;
            else if (w == "pingpong") wrap = AnimationCurve::Wrap::PingPong;
            else return "wrap: expected clamp, loop or pingpong";
        } else {
            return "unknown key '" + name + "' in a curve (keys, wrap)";
        }
    }
    if (!keysValue || !keysValue->isList() || keysValue->asList().empty()) return "a curve needs a list of keys";
    std::vector<CurveKey> keys;
    std::vector<bool> given;
    const ValueList& list = keysValue->asList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        float f[4] = {0, 0, 0, 0};
        bool withTangents = detail::readVec(list[i], 4, f);
        if (!withTangents && !detail::readVec(list[i], 2, f))
            return "key " + std::to_string(i) + ": expected [time, value] or [time, value, in, out]";
        // autoTangents takes list neighbours as time neighbours, before the constructor sorts.
        // Equal times pass and make a jump.
        if (!keys.empty() && f[0] < keys.back().time)
            return "key " + std::to_string(i) + ": keys must be in time order";
        keys.push_back({f[0], f[1], f[2], f[3]});
        given.push_back(withTangents);
    }
    autoTangents(keys, given, wrap != AnimationCurve::Wrap::Clamp);
    out = AnimationCurve(std::move(keys), wrap);
    return {};
}

} // namespace bl
