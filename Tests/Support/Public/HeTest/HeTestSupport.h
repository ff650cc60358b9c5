// Everything of the end-to-end test support library in one include.
#pragma once

#include "HeTest/HeadlessProcess.h"
#include "HeTest/HttpClient.h"
#include "HeTest/TestProject.h"
