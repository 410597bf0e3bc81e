"""Family for sources quoted whole: the core transcribes every table, nothing is synthesized."""
