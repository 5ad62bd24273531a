uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;

#include "atmosphere.glsl"

in vec4 v_farPoint;

out vec4 fragColor;

void main() {
    vec3 direction = normalize(v_farPoint.xyz / v_farPoint.w - u_cameraPosition);
    vec3 color = SkyColor(direction);
    // A soft glow around the sun.
    float towardsSun = max(dot(direction, u_sunDirection), 0.0);
    color += u_sunColor * (0.35 * pow(towardsSun, 24.0) + 0.6 * pow(towardsSun, 600.0));
    fragColor = vec4(color, 1.0);
}
