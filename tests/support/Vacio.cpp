// Placeholder until the scripted UI service and the application-folder fixture land.
