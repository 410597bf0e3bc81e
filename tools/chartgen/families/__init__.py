"""One synthesis module per chart family; a source names its module in [source] family."""
