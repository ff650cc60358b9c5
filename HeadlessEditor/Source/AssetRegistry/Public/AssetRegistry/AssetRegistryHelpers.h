#pragma once
#include "AssetRegistry/AssetData.h"
