#pragma once

// A trigger row of the stage file.
class JQ_TriggerData {};
