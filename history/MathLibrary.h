#pragma once

// Boost.Math's binomial and chi-squared laws for the statistics of the draws, in double
// throughout (the build sets BOOST_MATH_PROMOTE_DOUBLE_POLICY to false).
//
// Its special functions bring objects that call each function once before main(), from the days
// when a function's first call could not be made thread-safe by the compiler. The program's start
// shall not pay for statistics it may never show, so for double they do nothing here: every
// table those calls would warm is a constant or a function-local static, which C++ initialises
// thread-safely on first use.
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>

namespace boost::math::detail {

template <class Policy, class Tag>
struct erf_initializer<double, Policy, Tag> {
  static void force_instantiate() {}
};
template <class Policy, class Tag>
struct expm1_initializer<double, Policy, Tag> {
  static void force_instantiate() {}
};
template <class Policy>
struct igamma_initializer<double, Policy> {
  static void force_instantiate() {}
};
template <class Policy>
struct lgamma_initializer<double, Policy> {
  static void force_instantiate() {}
};
template <class Policy>
struct erf_inv_initializer<double, Policy> {
  static void force_instantiate() {}
};

}  // namespace boost::math::detail
