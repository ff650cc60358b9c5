// Stats: no-ops in the headless editor.
#pragma once

#include "ProfilingDebugging/CpuProfilerTrace.h"

#define DECLARE_CYCLE_STAT(CounterName, StatId, GroupId)
#define DECLARE_CYCLE_STAT_EXTERN(CounterName, StatId, GroupId, API)
#define DEFINE_STAT(Stat)
#define DECLARE_STATS_GROUP(GroupDesc, GroupId, GroupCat)
#define SCOPE_CYCLE_COUNTER(Stat)
#define QUICK_SCOPE_CYCLE_COUNTER(Stat)
#define DECLARE_SCOPE_CYCLE_COUNTER(CounterName, Stat, GroupId)
#define RETURN_QUICK_DECLARE_CYCLE_STAT(StatId, GroupId) TStatId()
#define GET_STATID(Stat) TStatId()
#define STAT(x)

struct TStatId
{
	bool IsValidStat() const { return false; }
};
