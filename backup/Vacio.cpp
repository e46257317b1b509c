// Placeholder until the first routine lands.
