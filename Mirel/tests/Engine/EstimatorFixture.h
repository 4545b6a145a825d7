// A fresh estimator with a machine model for each test.
#pragma once

#include <gtest/gtest.h>

#include "Engine/Work/MachiningTimeEstimator.h"

// Gives estimator the machine model of these tests: it has none of its own.
inline void GiveMachineModel(Halvorn::Mirel::MachiningTimeEstimator& estimator)
{
    estimator.rapidAcceleration = estimator.normalAcceleration = 680;
    estimator.rapidFeed = estimator.normalFeed = 55.0;
}

class EstimatorTest : public ::testing::Test {
protected:
    EstimatorTest() { GiveMachineModel(e); }

    Halvorn::Mirel::MachiningTimeEstimator e;
};
