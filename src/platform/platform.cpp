// Shared pieces of the platform layer.
