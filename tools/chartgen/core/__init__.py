"""Chart generator core: source parsing, table model, fitting, checks, C++ emission."""
